// Build-time extraction of packaged art: reads the Fluent Emoji Flat set (MIT, installed by
// `npm ci` in this folder) and writes one plain SVG per sprite id of the mapping table, rewritten
// into the subset the game's SVG rasterizer (nanosvg inside SDL_image) draws correctly:
//   - <use> is inlined, clip paths, masks and filters are dropped (nanosvg ignores them anyway,
//     and their shapes must not leak into the picture);
//   - gradient references use xlink:href, rgba() colours become hex plus an opacity;
//   - a soft dark "sticker" outline is added behind the shapes so the emoji match our own art.
// Only files whose text changed are rewritten, so the rasterizer's up-to-date check holds.
//
//   node extract.mjs OUT_DIR        (OUT_DIR/<sprite id>.svg, e.g. OUT_DIR/goods/nongsan_0.svg)
import { readFileSync, writeFileSync, mkdirSync, existsSync } from 'node:fs';
import { dirname, join } from 'node:path';
import { fileURLToPath } from 'node:url';

const here = dirname(fileURLToPath(import.meta.url));

// Sprite id -> emoji name. Goods without a fitting emoji are drawn by hand in
// assets/sprites/goods/ and are not listed here.
export const MAPPING = {
  'goods/nongsan_0': 'sheaf-of-rice',   // wheat
  'goods/nongsan_1': 'ear-of-corn',
  'goods/nongsan_2': 'carrot',
  'goods/nongsan_3': 'tomato',
  'goods/nongsan_4': 'potato',
  'goods/nongsan_5': 'cucumber',
  'goods/nongsan_6': 'eggplant',
  'goods/nongsan_7': 'hot-pepper',
  'goods/nongsan_8': 'broccoli',
  'goods/nongsan_9': 'leafy-green',     // lettuce
  'goods/nongsan_10': 'onion',
  'goods/nongsan_11': 'garlic',
  'goods/qua_0': 'red-apple',
  'goods/qua_1': 'pear',
  'goods/qua_2': 'peach',
  'goods/qua_3': 'tangerine',           // orange
  'goods/qua_4': 'lemon',
  'goods/qua_5': 'cherries',
  'goods/qua_6': 'mango',
  'goods/vatnuoi_0': 'egg',
  'goods/vatnuoi_1': 'glass-of-milk',
  'goods/vatnuoi_2': 'bacon',
  'goods/vatnuoi_3': 'yarn',            // wool
  'goods/vatnuoi_4': 'cheese-wedge',
  'goods/vatnuoi_5': 'feather',
  'goods/nhamay_0': 'bread',
  'goods/nhamay_1': 'baguette-bread',
  'goods/nhamay_2': 'croissant',
  'goods/nhamay_3': 'bagel',
  'goods/nhamay_4': 'pretzel',
  'goods/nhamay_5': 'poultry-leg',
  'goods/nhamay_6': 'oden',             // skewer
  'goods/nhamay_7': 'shortcake',
  'goods/nhamay_8': 'cupcake',
  'goods/nhamay_9': 'pie',
  'goods/nhamay_10': 'cookie',
  'goods/nhamay_11': 'doughnut',
  'goods/nhamay_20': 'beverage-box',    // juice
  'goods/nhamay_21': 'honey-pot',
  'goods/nhamay_23': 'popcorn',
  'goods/nhamay_24': 'scarf',
  'boats/crate': 'package',            // the crate a boat is loaded into
};

const OUTLINE = '#5a3d2b';
const OUTLINE_WIDTH = 1.8;   // emoji units; about 2.5 px outside the shape in a 96 px icon
const SIZE = 48;             // authored size; the rasterizer renders it at 2x (96 px)
const PAD = 1.2;             // room for the outline around the 32-unit emoji box

// ---- a small XML tree, enough for the icon bodies (elements and attributes, no text) ----

function parse(src) {
  const root = { name: '#root', attrs: {}, children: [] };
  const stack = [root];
  const re = /<(\/?)([a-zA-Z][\w:-]*)((?:\s+[\w:-]+\s*=\s*(?:"[^"]*"|'[^']*'))*)\s*(\/?)>/g;
  let m;
  while ((m = re.exec(src))) {
    const [, closing, name, attrText, selfClosing] = m;
    if (closing) {
      if (stack.length > 1) stack.pop();
      continue;
    }
    const attrs = {};
    for (const a of attrText.matchAll(/([\w:-]+)\s*=\s*(?:"([^"]*)"|'([^']*)')/g)) {
      attrs[a[1]] = a[2] ?? a[3];
    }
    const node = { name, attrs, children: [] };
    stack[stack.length - 1].children.push(node);
    if (!selfClosing) stack.push(node);
  }
  return root;
}

function serialize(node) {
  if (node.name === '#root') return node.children.map(serialize).join('');
  const attrs = Object.entries(node.attrs)
    .map(([k, v]) => ` ${k}="${String(v).replace(/"/g, '&quot;')}"`)
    .join('');
  if (!node.children.length) return `<${node.name}${attrs}/>`;
  return `<${node.name}${attrs}>${node.children.map(serialize).join('')}</${node.name}>`;
}

const clone = (n) => ({ name: n.name, attrs: { ...n.attrs }, children: n.children.map(clone) });

function walk(node, fn) {
  fn(node);
  for (const c of node.children) walk(c, fn);
}

// ---- rewriting into the supported subset ----

function rgbaToHex(value) {
  const m = /^rgba?\(\s*([\d.]+)\s*,\s*([\d.]+)\s*,\s*([\d.]+)\s*(?:,\s*([\d.]+)\s*)?\)$/.exec(value.trim());
  if (!m) return null;
  const hex = [m[1], m[2], m[3]]
    .map((c) => Math.max(0, Math.min(255, Math.round(Number(c)))).toString(16).padStart(2, '0'))
    .join('');
  return { color: `#${hex}`, alpha: m[4] === undefined ? 1 : Number(m[4]) };
}

const DROPPED = new Set(['clipPath', 'mask', 'filter', 'title', 'desc', 'metadata']);
const SHAPES = new Set(['path', 'circle', 'ellipse', 'rect', 'polygon', 'polyline', 'line']);
const PAINT_SERVERS = new Set(['linearGradient', 'radialGradient']);

function toSubset(body) {
  const root = parse(body);
  const byId = new Map();
  walk(root, (n) => { if (n.attrs.id) byId.set(n.attrs.id, n); });

  const fix = (node) => {
    node.children = node.children.filter((c) => !DROPPED.has(c.name));
    node.children = node.children.map((c) => {
      if (c.name !== 'use') return c;
      const ref = (c.attrs.href ?? c.attrs['xlink:href'] ?? '').replace(/^#/, '');
      const target = byId.get(ref);
      if (!target) return null;
      const copy = clone(target);
      delete copy.attrs.id;
      const g = { name: 'g', attrs: {}, children: [copy] };
      for (const [k, v] of Object.entries(c.attrs)) {
        if (k !== 'href' && k !== 'xlink:href' && k !== 'x' && k !== 'y') g.attrs[k] = v;
      }
      const x = Number(c.attrs.x ?? 0), y = Number(c.attrs.y ?? 0);
      if (x || y) g.attrs.transform = `translate(${x} ${y})${g.attrs.transform ? ' ' + g.attrs.transform : ''}`;
      return g;
    }).filter(Boolean);
    for (const k of ['clip-path', 'mask', 'filter', 'clip-rule']) delete node.attrs[k];
    if (node.attrs.href !== undefined) {
      node.attrs['xlink:href'] = node.attrs.href;
      delete node.attrs.href;
    }
    for (const [k, alphaKey] of [['stop-color', 'stop-opacity'], ['fill', 'fill-opacity'], ['stroke', 'stroke-opacity']]) {
      const v = node.attrs[k];
      const c = v && rgbaToHex(v);
      if (c) {
        node.attrs[k] = c.color;
        if (c.alpha !== 1) node.attrs[alphaKey] = String(c.alpha * Number(node.attrs[alphaKey] ?? 1));
      }
    }
    node.children.forEach(fix);
  };
  fix(root);
  // A defs block may now hold only the targets of inlined <use>; that is harmless.
  return root;
}

// The outline: every visible shape again, painted in the outline colour and stroked wider,
// drawn underneath; the union of those strokes is a soft silhouette border.
function outlineOf(root) {
  const copy = clone(root);
  const strip = (node) => {
    node.children = node.children.filter((c) => c.name !== 'defs' && !PAINT_SERVERS.has(c.name));
    for (const k of ['opacity', 'fill-opacity', 'stroke-opacity', 'id']) delete node.attrs[k];
    if (node.attrs.fill && node.attrs.fill !== 'none') node.attrs.fill = OUTLINE;
    if (SHAPES.has(node.name)) {
      const hasStroke = node.attrs.stroke && node.attrs.stroke !== 'none';
      const base = hasStroke ? Number(node.attrs['stroke-width'] ?? 1) : 0;
      node.attrs.stroke = OUTLINE;
      node.attrs['stroke-width'] = String(+(base + OUTLINE_WIDTH).toFixed(3));
      node.attrs['stroke-linejoin'] = 'round';
      node.attrs['stroke-linecap'] = 'round';
    } else if (node.attrs.stroke && node.attrs.stroke !== 'none') {
      node.attrs.stroke = OUTLINE;
    }
    node.children.forEach(strip);
  };
  strip(copy);
  return copy;
}

export function emojiToSvg(icon, defaults) {
  const w = icon.width ?? defaults.width ?? 32;
  const h = icon.height ?? defaults.height ?? 32;
  const body = toSubset(icon.body);
  const outline = outlineOf(body);
  const vb = `${-PAD} ${-PAD} ${w + 2 * PAD} ${h + 2 * PAD}`;
  return `<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink" ` +
    `width="${SIZE}" height="${Math.round((SIZE * h) / w)}" viewBox="${vb}">` +
    `<g>${serialize(outline)}</g><g>${serialize(body)}</g></svg>\n`;
}

function main() {
  const outDir = process.argv[2];
  if (!outDir) {
    console.error('usage: node extract.mjs OUT_DIR');
    process.exit(2);
  }
  const setFile = join(here, 'node_modules', '@iconify-json', 'fluent-emoji-flat', 'icons.json');
  if (!existsSync(setFile)) {
    console.error(`extract: ${setFile} not found; run "npm ci" in ${here} (tools/setup.sh does)`);
    process.exit(1);
  }
  const set = JSON.parse(readFileSync(setFile, 'utf8'));
  let written = 0, failed = 0;
  for (const [id, name] of Object.entries(MAPPING)) {
    const icon = set.icons[name] ?? (set.aliases?.[name] && set.icons[set.aliases[name].parent]);
    if (!icon) {
      console.error(`extract: emoji "${name}" for ${id} is not in the set`);
      ++failed;
      continue;
    }
    const svg = emojiToSvg(icon, set);
    const out = join(outDir, `${id}.svg`);
    mkdirSync(dirname(out), { recursive: true });
    if (existsSync(out) && readFileSync(out, 'utf8') === svg) continue;
    writeFileSync(out, svg);
    ++written;
  }
  if (written) console.log(`extract: ${written} SVG(s) written to ${outDir}`);
  process.exit(failed ? 1 : 0);
}

if (process.argv[1] && fileURLToPath(import.meta.url) === process.argv[1]) main();
