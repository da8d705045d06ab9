/*
 * Draws pictures and text and runs the clickable, scrolling and paged controls of the node tree.
 * Drawable setters store a value and report the change through markChanged() or
 * changes::markReordered(); sizes are worked out later, when bounds or drawing are asked for, from
 * an explicit size, the node's rect, the texture or the measured text. The texture size and the
 * last text fit are cached in mutable fields, so a setter that affects them has to reset them.
 * ScrollView and PagedList move a content node and clamp its position, and PagedList leaves
 * animated turns to TweenManager.
 */
#include "engine/components.h"

#include <algorithm>
#include <cmath>

#include "engine/tween.h"

namespace eng {

namespace {
// A name's index is its rank. Names are only appended, so the ranks that drawables keep in
// layerRank_ stay valid.
std::vector<std::string>& layers() {
  static std::vector<std::string> l{"Default", "canvas"};
  return l;
}
}  // namespace

int sortingLayerRank(std::string_view name) {
  auto& l = layers();
  for (size_t i = 0; i < l.size(); ++i)
    if (l[i] == name) return static_cast<int>(i);
  return -1;
}

void addSortingLayer(std::string name) {
  if (sortingLayerRank(name) < 0) layers().push_back(std::move(name));
}

// --- Drawable -------------------------------------------------------------------------------

Drawable::~Drawable() {
  // A drawable destroyed while waiting for reordering must leave the shared list, or the list
  // would keep a dangling pointer.
  if (!reorderPending_) return;
  auto& list = changes::reordered();
  list.erase(std::remove(list.begin(), list.end(), this), list.end());
}

bool Drawable::setLayer(const std::string& name) {
  int r = sortingLayerRank(name);
  if (r < 0) return false;
  if (name != layer_) {
    // The rank is stored beside the name so that ordering needs no lookup by string.
    layer_ = name;
    layerRank_ = r;
    changes::markReordered(*this);
  }
  return true;
}

void Drawable::setOrder(int order) {
  if (order == order_) return;
  order_ = order;
  changes::markReordered(*this);
}

bool Drawable::screenBounds(RenderBackend& r, const Affine& toPx, RectF& out) const {
  RectF local;
  if (!localBounds(r, local)) return false;
  out = transformRect(toPx, local);
  return true;
}

void Drawable::setStaticGround(bool g) {
  if (g == ground_) return;
  ground_ = g;
  markChanged();
}

void Drawable::setVisible(bool v) {
  if (v == visible_) return;
  visible_ = v;
  markChanged();
}

// --- Sprite ---------------------------------------------------------------------------------

void Sprite::setTexture(std::string id) {
  if (id == texture_) return;
  texture_ = std::move(id);
  // A negative x means "not measured yet"; texturePixels() then asks the backend again for the new
  // texture.
  texPx_ = {-1, -1};
  markChanged();
}
void Sprite::setRegion(RectF r) {
  region_ = r;
  markChanged();
}
void Sprite::setSize(Vec2 s) {
  if (s == size_) return;
  size_ = s;
  markChanged();
}
void Sprite::setPivot(Vec2 p) {
  if (p == pivot_) return;
  pivot_ = p;
  markChanged();
}
void Sprite::setTint(Color c) {
  if (c == tint_) return;
  tint_ = c;
  markChanged();
}
void Sprite::setPixelsPerUnit(float ppu) {
  // Zero and negative values are refused because sizes and slice borders are divided by ppu_.
  if (ppu <= 0 || ppu == ppu_) return;
  ppu_ = ppu;
  markChanged();
}
void Sprite::setFillAmount(float f) {
  // Clamping before the comparison means that setting 2 on a full sprite counts as no change.
  f = std::clamp(f, 0.0f, 1.0f);
  if (f == fill_) return;
  fill_ = f;
  markChanged();
}
void Sprite::setSlice(Slice sl) {
  slice_ = sl;
  markChanged();
}

void Sprite::setFillMethod(FillMethod m) {
  if (m == fillMethod_) return;
  fillMethod_ = m;
  markChanged();
}

Vec2 Sprite::texturePixels(RenderBackend& r) const {
  // A region with an area stands in for the whole texture, and the cached texture size is not
  // touched.
  if (region_.w > 0 && region_.h > 0) return {region_.w, region_.h};
  if (texPx_.x < 0) texPx_ = texture_.empty() ? Vec2{0, 0} : r.textureSize(texture_);
  return texPx_;
}

Vec2 Sprite::resolveSize(RenderBackend& r) const {
  // One non-zero component is enough to use size_ as it is, so (5, 0) does not take its height
  // from the texture and localBounds() reports nothing to draw.
  if (size_.x != 0 || size_.y != 0) return size_;
  Vec2 px = texturePixels(r);
  return {px.x / ppu_, px.y / ppu_};
}

Vec2 Sprite::drawSize(RenderBackend& r) const { return resolveSize(r); }

bool Sprite::localBounds(RenderBackend& r, RectF& out) const {
  Vec2 s = resolveSize(r);
  if (s.x == 0 || s.y == 0) return false;
  // The pivot is a fraction of the size and sits at the local origin: size (4, 2) with pivot (0.5,
  // 0) covers x from -2 to 2 and y from 0 to 2.
  out = {-pivot_.x * s.x, -pivot_.y * s.y, s.x, s.y};
  return true;
}

bool Sprite::opaqueAt(RenderBackend& r, Vec2 p) const {
  RectF b;
  if (!visible() || tint_.a == 0 || !localBounds(r, b)) return false;
  const float x0 = b.x, y0 = b.y, x1 = b.x + b.w, y1 = b.y + b.h;
  if (p.x < x0 || p.x >= x1 || p.y < y0 || p.y >= y1) return false;
  // In a rect from y -1 to 1, a point at y 0.5 gets v 0.25, a quarter of the way down the texture.
  float u = (p.x - x0) / b.w, v = (y1 - p.y) / b.h;  // texture rows run top-down
  if (fillMethod_ == FillMethod::Horizontal && u >= fill_) return false;
  // 1 - v is the height above the bottom edge, matching draw(), which fills upwards.
  if (fillMethod_ == FillMethod::Vertical && 1 - v >= fill_) return false;
  if (texture_.empty() || slice_.any()) return true;
  RectF src = region_;
  if (src.w <= 0 || src.h <= 0) {
    Vec2 px = texturePixels(r);
    src = {0, 0, px.x, px.y};
  }
  const int tx = static_cast<int>(src.x + u * src.w), ty = static_cast<int>(src.y + v * src.h);
  // A faint fringe of anti-aliasing is not the object.
  return r.textureAlpha(texture_, tx, ty) >= 64;
}

void Sprite::draw(DrawContext& ctx) {
  RectF b;
  if (!localBounds(ctx.renderer, b)) return;
  Color c = withAlpha(multiply(tint_, ctx.tintMul), ctx.alpha);
  if (c.a == 0) return;
  RectF src = region_;
  float x0 = b.x, y0 = b.y, x1 = b.x + b.w, y1 = b.y + b.h;
  const bool sliced = slice_.any() && !texture_.empty();
  // The source rect is needed in numbers only for cropping or slicing; a whole plain sprite hands
  // its region to the backend as it is, even when empty.
  if ((fillMethod_ != FillMethod::None && fill_ < 1) || sliced) {
    if (fillMethod_ != FillMethod::None && fill_ <= 0) return;
    if (src.w <= 0 || src.h <= 0) {
      Vec2 px = texturePixels(ctx.renderer);
      src = {0, 0, px.x, px.y};
    }
  }
  if (fillMethod_ != FillMethod::None && fill_ < 1) {
    // A sliced picture keeps its whole texture and shortens its rect (a bar with round ends);
    // a plain one shows the filled part of its texture.
    if (fillMethod_ == FillMethod::Horizontal) {
      x1 = x0 + b.w * fill_;
      if (!sliced) src.w *= fill_;
    } else {
      y1 = y0 + b.h * fill_;  // fills from the bottom; texture rows run top-down
      if (!sliced) {
        // With 100 rows and a fill of 0.25, the source starts 75 rows down and keeps the last 25,
        // so the picture is uncovered from its bottom without being squashed.
        src.y += src.h * (1 - fill_);
        src.h *= fill_;
      }
    }
  }
  const Affine& m = ctx.toPx;
  // Corners run top left, top right, bottom right, bottom left in local space; the nine-slice
  // pieces below use the same order.
  Vec2 quad[4] = {m.apply({x0, y1}), m.apply({x1, y1}), m.apply({x1, y0}), m.apply({x0, y0})};
  // Tested after the fill has shortened the rect, so an empty part of a bar does not keep it from
  // being skipped.
  if (ctx.cull && !intersects(*ctx.cull, quadBounds(quad))) return;
  if (texture_.empty()) {
    ctx.renderer.drawQuad(quad, c);
    return;
  }
  if (!sliced) {
    ctx.renderer.drawSprite(texture_, src, quad, c);
    return;
  }
  // Borders in node units; squeezed evenly when the rect is smaller than both borders.
  float L = slice_.left / ppu_, R = slice_.right / ppu_;
  float T = slice_.top / ppu_, B = slice_.bottom / ppu_;
  const float w = x1 - x0, h = y1 - y0;
  // Borders of 30 and 10 in a width of 20 give k 0.5 and become 15 and 5, so the two sides meet
  // instead of overlapping.
  if (L + R > w && L + R > 0) {
    const float k = w / (L + R);
    L *= k;
    R *= k;
  }
  if (T + B > h && T + B > 0) {
    const float k = h / (T + B);
    T *= k;
    B *= k;
  }
  const float dx[4] = {x0, x0 + L, x1 - R, x1};
  const float dy[4] = {y1, y1 - T, y0 + B, y0};  // top row first, as texture rows run
  // Source lines stay in texture pixels and use the unsqueezed borders, while dx and dy are in
  // node units; a squeezed corner therefore still shows its full artwork, scaled down.
  const float sx[4] = {src.x, src.x + slice_.left, src.x + src.w - slice_.right, src.x + src.w};
  const float sy[4] = {src.y, src.y + slice_.top, src.y + src.h - slice_.bottom, src.y + src.h};
  // The grid of the nine pieces in output pixels. Upright (UI panels, buttons), its lines sit on
  // whole pixels: pieces meeting between two pixels leave a visible seam at scaled sizes.
  Vec2 g[4][4];
  // Neighbouring pieces take their shared corners from this one grid, so rounding moves both sides
  // of a join together.
  for (int r = 0; r < 4; ++r)
    for (int k = 0; k < 4; ++k) g[r][k] = m.apply({dx[k], dy[r]});
  const bool upright =
      std::fabs(g[0][0].y - g[0][3].y) < 1e-3f && std::fabs(g[0][0].x - g[3][0].x) < 1e-3f;
  if (upright)
    for (auto& line : g)
      for (Vec2& p : line) p = {std::round(p.x), std::round(p.y)};
  for (int row = 0; row < 3; ++row) {
    // A zero border gives a row without height, and a fully squeezed middle vanishes too; neither
    // is sent to the backend.
    if (dy[row] - dy[row + 1] <= 0 || sy[row + 1] - sy[row] <= 0) continue;
    for (int col = 0; col < 3; ++col) {
      if (dx[col + 1] - dx[col] <= 0 || sx[col + 1] - sx[col] <= 0) continue;
      const RectF piece{sx[col], sy[row], sx[col + 1] - sx[col], sy[row + 1] - sy[row]};
      Vec2 q[4] = {g[row][col], g[row][col + 1], g[row + 1][col + 1], g[row + 1][col]};
      ctx.renderer.drawSprite(texture_, piece, q, c);
    }
  }
}

void Image::setNativeSize() {
  // While native_ is set, resolveSize() passes over both size_ and the node's rect.
  native_ = true;
  size_ = {};
  markChanged();
}

Vec2 Image::resolveSize(RenderBackend& r) const {
  if (!native_) {
    if (size_.x != 0 || size_.y != 0) return size_;
    if (node() && (node()->rectSize().x != 0 || node()->rectSize().y != 0))
      return node()->rectSize();
  }
  // Pixels are returned without dividing by ppu_, unlike in Sprite.
  return texturePixels(r);
}

// --- Label ----------------------------------------------------------------------------------

void Label::setText(std::string t) {
  if (t == text_) return;
  text_ = std::move(t);
  markChanged();
}
void Label::setFontSize(float s) {
  fontSize_ = s;
  markChanged();
}
void Label::setMinFontSize(float s) {
  minFontSize_ = s;
  markChanged();
}
void Label::setColor(Color c) {
  if (c == color_) return;
  color_ = c;
  markChanged();
}
void Label::setAlignment(HAlign h, VAlign v) {
  halign_ = h;
  valign_ = v;
  markChanged();
}
void Label::setMode(TextMode m) {
  mode_ = m;
  // The text mode is not among the values fitted() compares, so the cached fit is voided by a
  // wanted size that no real style has. setBold() and setLanguage() do the same.
  fitWantPx_ = -1;
  markChanged();
}
void Label::setBold(bool b) {
  bold_ = b;
  fitWantPx_ = -1;
  markChanged();
}
void Label::setOutline(Color c, float w) {
  outline_ = c;
  outlineWidth_ = w;
  markChanged();
}
void Label::setBox(Vec2 b) {
  box_ = b;
  markChanged();
}
void Label::setLanguage(std::string code) {
  language_ = std::move(code);
  fitWantPx_ = -1;
  markChanged();
}

TextStyle Label::style(float unitsToPx) const {
  TextStyle st;
  // Font size and outline width are in node units and become pixels here, so one label yields
  // different styles at different scales.
  st.sizePx = fontSize_ * unitsToPx;
  st.color = color_;
  st.halign = halign_;
  st.valign = valign_;
  st.wrap = mode_ == TextMode::Wrap;
  st.bold = bold_;
  st.outline = outline_;
  st.outlinePx = outlineWidth_ * unitsToPx;
  st.language = language_;
  return st;
}

RectF Label::boxRect(RenderBackend& r, float unitsToPx) const {
  Vec2 size = box_;
  Vec2 pivot{0.5f, 0.5f};
  // The node's rect is taken only when both box components are zero; a box with one of them set
  // keeps it and has the other measured below.
  if (size.x == 0 && size.y == 0 && node()) {
    size = node()->rectSize();
    pivot = node()->rectPivot();
  }
  if (size.x == 0 || size.y == 0) {
    if (unitsToPx <= 0) return {};
    TextStyle st = style(unitsToPx);
    // Measuring happens in pixels and is divided back to units. A wrapped label with a fixed width
    // is measured at that width, which gives the height its lines need.
    Vec2 m = r.measureText(text_, st, st.wrap && size.x > 0 ? size.x * unitsToPx : 0);
    if (size.x == 0) size.x = m.x / unitsToPx;
    if (size.y == 0) size.y = m.y / unitsToPx;
  }
  return {-pivot.x * size.x, -pivot.y * size.y, size.x, size.y};
}

Label::Fitted Label::fitted(RenderBackend& r, const Affine& m) const {
  Fitted out;
  // (c, d) is where the matrix sends the local unit (0, 1), so its length holds under rotation
  // too: c 0 and d -2 give 2 pixels per unit.
  const float unitsToPx = std::sqrt(m.c * m.c + m.d * m.d);  // the vertical unit, in pixels
  if (text_.empty() || unitsToPx <= 0) return out;
  out.boxPx = transformRect(m, boxRect(r, unitsToPx));
  const TextStyle st = style(unitsToPx);
  const float minPx = effectiveMinFontSize() * unitsToPx;
  out.minPx = minPx;
  const Vec2 box{out.boxPx.w, out.boxPx.h};
  // Fitting may measure the text many times, so it is repeated only when the wanted size, minimum,
  // box or text differs from the last call.
  if (fitWantPx_ != st.sizePx || fitMinPx_ != minPx || !(fitBox_ == box) || fitText_ != text_) {
    fitCache_ = fitText(r, text_, st, box, minPx);
    fitWantPx_ = st.sizePx;
    fitMinPx_ = minPx;
    fitBox_ = box;
    fitText_ = text_;
  }
  out.fit = fitCache_;
  return out;
}

bool Label::localBounds(RenderBackend& r, RectF& out) const {
  if (text_.empty()) return false;
  // Measuring needs a pixel scale; the node's own scale is folded in by the caller.
  out = boxRect(r, 1.0f);
  return !isEmpty(out);
}

bool Label::screenBounds(RenderBackend& r, const Affine& m, RectF& out) const {
  if (text_.empty()) return false;
  float unitsToPx = std::sqrt(m.c * m.c + m.d * m.d);
  if (unitsToPx <= 0) return false;
  // Unlike localBounds(), this measures at the real pixel scale, so a box taken from the text
  // matches the one fitted() uses for drawing.
  out = transformRect(m, boxRect(r, unitsToPx));
  return !isEmpty(out);
}

TextStyle Label::fittedStyle(const Fitted& f, const Affine& m) const {
  TextStyle st = style(std::sqrt(m.c * m.c + m.d * m.d));
  // The outline keeps its proportion to the glyphs when the text shrinks.
  if (st.sizePx > 0) st.outlinePx *= f.fit.sizePx / st.sizePx;
  // Replaced last, since the ratio above needs the size from before the shrink.
  st.sizePx = f.fit.sizePx;
  return st;
}

RectF Label::inkPx(RenderBackend& r, const Affine& toPx) const {
  if (text_.empty() || color_.a == 0) return {};
  const Fitted f = fitted(r, toPx);
  if (f.fit.sizePx <= 0) return {};
  return r.textInk(text_, fittedStyle(f, toPx), f.boxPx);
}

void Label::draw(DrawContext& ctx) {
  if (text_.empty()) return;
  Color c = withAlpha(color_, ctx.alpha);
  if (c.a == 0) return;
  const Fitted f = fitted(ctx.renderer, ctx.toPx);
  if (f.fit.sizePx <= 0) return;
  TextStyle st = fittedStyle(f, ctx.toPx);
  // Group alpha is applied to fill and outline separately, as each has its own colour.
  st.color = c;
  st.outline = withAlpha(outline_, ctx.alpha);
  if (ctx.cull) {
    // The text stays inside its box; the outline and glyph overhang may reach a little past it.
    const float m = st.outlinePx + st.sizePx * 0.25f;
    const RectF reach{f.boxPx.x - m, f.boxPx.y - m, f.boxPx.w + 2 * m, f.boxPx.h + 2 * m};
    if (!intersects(*ctx.cull, reach)) return;
  }
  ctx.renderer.drawText(text_, st, f.boxPx);
}

// --- Text fitting ---------------------------------------------------------------------------

TextFit fitText(RenderBackend& r, const std::string& utf8, TextStyle style, Vec2 box, float minPx) {
  TextFit out;
  constexpr float kSlack = 0.5f;  // measurement rounding
  const auto measure = [&](float px) {
    // Changes the function's own copy of the style, so every call measures at the size given and
    // the caller's style is untouched.
    style.sizePx = px;
    return r.measureText(utf8, style, style.wrap ? box.x : 0);
  };
  const auto inside = [&](Vec2 m) { return m.x <= box.x + kSlack && m.y <= box.y + kSlack; };
  // Sizes are tried in whole pixels, starting from the wanted size and with 1 as the floor.
  float px = std::max(1.0f, std::round(style.sizePx));
  Vec2 m = measure(px);
  // The ratio below divides by the measured extent and needs a box with an area. Without one the
  // wanted size is kept, and readable turns out false if the text exceeds the slack.
  if (!inside(m) && box.x > 0 && box.y > 0 && m.x > 0 && m.y > 0) {
    // One line scales with the size; a wrapped block roughly with its area. Start from that
    // guess (never above the size that failed), then step down a pixel at a time.
    const float ratio =
        style.wrap ? std::sqrt(box.x * box.y / (m.x * m.y)) : std::min(box.x / m.x, box.y / m.y);
    // A line wanted at 40 pixels that measures 300 by 40 in a 150 by 50 box has ratio 0.5, so the
    // search starts at 20.
    float guess = std::floor(px * std::min(ratio, 1.0f));
    // The area estimate can reach 1 although the text failed, for instance when one long word is
    // too wide; going one lower avoids measuring the failed size again.
    if (guess >= px) guess = px - 1;
    px = std::max(1.0f, guess);
    m = measure(px);
    // The wrapped guess may undershoot: climb back while the next size still fits.
    while (style.wrap && inside(m) && px + 1 < std::round(style.sizePx)) {
      // The climb ends at least one pixel below the rounded wanted size, which is already known
      // not to fit.
      Vec2 up = measure(px + 1);
      if (!inside(up)) break;
      px += 1;
      m = up;
    }
    // Also corrects a guess that was too large. At 1 pixel it stops even if the text still
    // overflows.
    while (!inside(m) && px > 1) {
      px -= 1;
      m = measure(px);
    }
  }
  out.sizePx = px;
  out.extent = m;
  // Both conditions count: text that reaches the minimum size but spills out of its box is not
  // readable.
  out.readable = px + 0.01f >= std::round(minPx) && inside(m);
  return out;
}

// --- Button ---------------------------------------------------------------------------------

int Button::addListener(Handler h) {
  // Ids count upwards and are not handed out again, so removing one that is already gone cannot
  // hit a later listener.
  int id = nextId_++;
  handlers_.emplace_back(id, std::move(h));
  return id;
}
void Button::removeListener(int id) {
  handlers_.erase(std::remove_if(handlers_.begin(), handlers_.end(),
                                 [id](const auto& p) { return p.first == id; }),
                  handlers_.end());
}
void Button::removeAllListeners() { handlers_.clear(); }
void Button::click() {
  // Because of the copy, a handler removed during the click still runs this time, and one added
  // waits for the next click.
  auto copy = handlers_;
  for (auto& [id, h] : copy)
    if (h) h();
}
void Button::setInteractable(bool i) {
  if (i == interactable_) return;
  interactable_ = i;
  // Without this a button disabled under the finger would look pressed once enabled again.
  if (!i) pressed_ = false;
  markChanged();
}
void Button::setPressed(bool p) {
  if (p == pressed_) return;
  pressed_ = p;
  markChanged();
}
Color Button::stateTint() const {
  // Tested first, so the disabled look wins over the pressed one.
  if (!interactable_) return disabledTint;
  if (pressed_) return pressedTint;
  return {};
}

// --- ScrollView -----------------------------------------------------------------------------

Node* ScrollView::content() const {
  // Looked up on each call rather than stored, so content added later is found; the result can be
  // null and callers check for it.
  if (Node* c = content_.get()) return c;
  if (!node()) return nullptr;
  if (Node* c = node()->findPath("/" + contentPath_)) return c;
  return node()->child(0);
}

void ScrollView::dragBy(Vec2 delta) {
  Node* c = content();
  if (!c) return;
  Vec3 p = c->position();
  // Movement along an axis that is switched off is dropped before the position is clamped.
  if (horizontal) p.x += delta.x;
  if (vertical) p.y += delta.y;
  c->setPosition(p);
  clampContent();
}

void ScrollView::clampContent() {
  Node* c = content();
  if (!c || !node()) return;
  Node* vp = node();
  RectF v = vp->localRect();
  // Content rect in the viewport's local units (content is a direct child; scale ignored).
  Vec2 off{(c->anchor().x - vp->rectPivot().x) * vp->rectSize().x,
           (c->anchor().y - vp->rectPivot().y) * vp->rectSize().y};
  Vec3 p = c->position();
  Vec2 size = c->rectSize();
  // The left edge of the content in viewport coordinates: anchor offset plus position, less the
  // part of the width left of the pivot.
  float minX = off.x + p.x - c->rectPivot().x * size.x;
  float minY = off.y + p.y - c->rectPivot().y * size.y;
  if (horizontal) {
    if (size.x <= v.w) {
      p.x += v.x - minX;  // small content sits at the start (left)
    } else {
      // A 250 wide content in a 100 wide viewport starting at 0 may have its left edge from -150
      // to 0. Larger content makes lo smaller than hi, as std::clamp requires.
      float lo = v.x + v.w - size.x, hi = v.x;  // allowed range of minX
      float nx = std::clamp(minX, lo, hi);
      // Only the correction is added, because p.x is measured from the anchor and minX from the
      // viewport.
      p.x += nx - minX;
    }
  }
  if (vertical) {
    float maxY = minY + size.y;
    float top = v.y + v.h;
    if (size.y <= v.h) {
      p.y += top - maxY;  // small content sits at the start (top)
    } else {
      // The top edge is the reference here: with a viewport from 0 to 100 and a height of 250 it
      // may lie from 100 to 250, so a top at 80 is lifted to 100.
      float lo = top, hi = v.y + size.y;  // allowed range of maxY
      float ny = std::clamp(maxY, lo, hi);
      p.y += ny - maxY;
    }
  }
  c->setPosition(p);
}

void ScrollView::scrollToStart() {
  Node* c = content();
  if (!c || !node()) return;
  // Move far past the start, then clamp back to it.
  Vec3 p = c->position();
  // The signs differ because the start is at the left and at the top: pushing right and down
  // leaves a gap there, which clampContent() closes.
  if (horizontal) p.x += 1e6f;
  if (vertical) p.y -= 1e6f;
  c->setPosition(p);
  clampContent();
}

// --- PagedList ------------------------------------------------------------------------------

Node* PagedList::content() const {
  if (Node* c = content_.get()) return c;
  if (!node()) return nullptr;
  if (Node* c = node()->findPath("/" + contentPath_)) return c;
  return node()->child(0);
}

float PagedList::width() const {
  if (pageWidth > 0) return pageWidth;
  return node() ? node()->rectSize().x : 0;
}

int PagedList::pageCount() const {
  Node* c = content();
  if (!c) return 0;
  int n = 0;
  // Hidden and destroyed children do not count as pages, so the index range shrinks with them.
  for (size_t i = 0; i < c->childCount(); ++i)
    if (c->child(i)->activeSelf() && !c->child(i)->isDestroyed()) ++n;
  return n;
}

void PagedList::setPage(int index, bool animate) {
  Node* c = content();
  int count = pageCount();
  if (!c || count == 0) return;
  // next() on the last page and prev() on the first land here and stay on the same page.
  index = std::clamp(index, 0, count - 1);
  bool changed = index != page_;
  page_ = index;
  Vec3 target = c->position();
  // Pages are taken to lie one width apart from position 0: page 2 at width 300 puts the content
  // at x -600.
  target.x = -static_cast<float>(index) * width();
  // An earlier turn still running would otherwise go on moving the content against the new target.
  TweenManager::current().killAll(c);
  if (animate && turnSeconds > 0)
    TweenManager::current().move(c, target, turnSeconds, {Ease::OutQuad, 0, {}});
  else
    c->setPosition(target);
  // Runs after page_ is updated but while an animated turn may only be starting, and not when the
  // list merely snaps back.
  if (changed && onPageChanged) onPageChanged(page_);
}

void PagedList::beginDrag() {
  if (Node* c = content()) {
    // Stopped before the start position is read, so the drag is measured from where the content
    // was caught.
    TweenManager::current().killAll(c);
    dragStartX_ = c->position().x;
  }
}

void PagedList::dragBy(Vec2 delta) {
  Node* c = content();
  if (!c) return;
  Vec3 p = c->position();
  p.x += delta.x;
  float w = width();
  // Allows half a page of overshoot at both ends: three pages of 300 can be dragged between -750
  // and 150.
  float lo = -w * static_cast<float>(std::max(0, pageCount() - 1)) - w * 0.5f;
  p.x = std::clamp(p.x, lo, w * 0.5f);
  c->setPosition(p);
}

void PagedList::endDrag() {
  Node* c = content();
  float w = width();
  if (!c || w <= 0) return;
  float moved = c->position().x - dragStartX_;
  // At width 300 and turnFraction 0.15 the threshold is 45, so a drag of -50 goes to the next page
  // and one of -40 returns to the current page.
  if (moved < -w * turnFraction)
    setPage(page_ + 1);
  else if (moved > w * turnFraction)
    setPage(page_ - 1);
  else
    setPage(page_);
}

// --- TapArea --------------------------------------------------------------------------------

bool TapArea::outlineContains(Vec2 p) const {
  // Even-odd rule over the polygon's edges.
  bool in = false;
  // For an empty outline size() - 1 wraps around, but the loop body does not run then, so j is not
  // used.
  for (size_t i = 0, j = outline.size() - 1; i < outline.size(); j = i++) {
    const Vec2 a = outline[i], b = outline[j];
    // The first test passes only when the edge's ends lie on different sides of p.y, so b.y - a.y
    // is not zero in the division, and a corner shared by two edges is not counted twice.
    if ((a.y > p.y) != (b.y > p.y) && p.x < (b.x - a.x) * (p.y - a.y) / (b.y - a.y) + a.x) in = !in;
  }
  return in;
}

bool TapArea::outlineBounds(RectF& out) const {
  // Fewer than three points enclose no area, and the check also guards the read of outline[0].
  if (outline.size() < 3) return false;
  float x0 = outline[0].x, x1 = x0, y0 = outline[0].y, y1 = y0;
  for (const Vec2& q : outline) {
    x0 = std::min(x0, q.x), x1 = std::max(x1, q.x);
    y0 = std::min(y0, q.y), y1 = std::max(y1, q.y);
  }
  out = {x0, y0, x1 - x0, y1 - y0};
  return true;
}

}  // namespace eng
