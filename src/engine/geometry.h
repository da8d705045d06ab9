#pragma once
// Small 2-D maths shared by the scene graph, camera and renderer. World units have y up; output
// pixels have y down (the space transforms flip it).
#include <cmath>

#include "engine/render.h"

namespace eng {

struct Vec3 {
  float x = 0, y = 0, z = 0;
  bool operator==(const Vec3&) const = default;
};

inline Vec2 operator+(Vec2 a, Vec2 b) { return {a.x + b.x, a.y + b.y}; }
inline Vec2 operator-(Vec2 a, Vec2 b) { return {a.x - b.x, a.y - b.y}; }
inline Vec2 operator*(Vec2 a, float s) { return {a.x * s, a.y * s}; }
inline float length(Vec2 v) { return std::sqrt(v.x * v.x + v.y * v.y); }
inline float distance(Vec2 a, Vec2 b) { return length(a - b); }

inline bool contains(const RectF& r, Vec2 p) {
  return p.x >= r.x && p.x <= r.x + r.w && p.y >= r.y && p.y <= r.y + r.h;
}
inline bool intersects(const RectF& a, const RectF& b) {
  return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
}
inline bool isEmpty(const RectF& r) { return !(r.w > 0) || !(r.h > 0); }
inline RectF unite(const RectF& a, const RectF& b) {
  if (isEmpty(a)) return b;
  if (isEmpty(b)) return a;
  float x0 = std::fmin(a.x, b.x), y0 = std::fmin(a.y, b.y);
  float x1 = std::fmax(a.x + a.w, b.x + b.w), y1 = std::fmax(a.y + a.h, b.y + b.h);
  return {x0, y0, x1 - x0, y1 - y0};
}
inline Vec2 center(const RectF& r) { return {r.x + r.w * 0.5f, r.y + r.h * 0.5f}; }

// x' = a*x + c*y + tx, y' = b*x + d*y + ty
struct Affine {
  float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;
  bool operator==(const Affine&) const = default;

  Vec2 apply(Vec2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
  Vec2 applyVector(Vec2 v) const { return {a * v.x + c * v.y, b * v.x + d * v.y}; }
  Affine operator*(const Affine& o) const {  // this after o
    return {a * o.a + c * o.b, b * o.a + d * o.b,        a * o.c + c * o.d,
            b * o.c + d * o.d, a * o.tx + c * o.ty + tx, b * o.tx + d * o.ty + ty};
  }
  float det() const { return a * d - b * c; }
  Affine inverse() const {
    float k = det();
    if (k == 0) return {0, 0, 0, 0, 0, 0};
    float ia = d / k, ib = -b / k, ic = -c / k, id = a / k;
    return {ia, ib, ic, id, -(ia * tx + ic * ty), -(ib * tx + id * ty)};
  }
  static Affine translate(float x, float y) { return {1, 0, 0, 1, x, y}; }
  static Affine scale(float sx, float sy) { return {sx, 0, 0, sy, 0, 0}; }
};

// Axis-aligned bounds of a quad's four corners.
inline RectF quadBounds(const Vec2 p[4]) {
  float x0 = p[0].x, x1 = p[0].x, y0 = p[0].y, y1 = p[0].y;
  for (int i = 1; i < 4; ++i) {
    x0 = p[i].x < x0 ? p[i].x : x0;
    x1 = p[i].x > x1 ? p[i].x : x1;
    y0 = p[i].y < y0 ? p[i].y : y0;
    y1 = p[i].y > y1 ? p[i].y : y1;
  }
  return {x0, y0, x1 - x0, y1 - y0};
}

// Axis-aligned bounds of a local rectangle after a transform.
inline RectF transformRect(const Affine& m, const RectF& r) {
  const Vec2 p[4] = {m.apply({r.x, r.y}), m.apply({r.x + r.w, r.y}),
                     m.apply({r.x + r.w, r.y + r.h}), m.apply({r.x, r.y + r.h})};
  return quadBounds(p);
}

}  // namespace eng
