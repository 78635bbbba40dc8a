// Map builder: free-floating points in the room's area, in the turned frame
// where the room spans x from offY - height to offY and z from
// -(offX + width) * 1.23 to -offX * 1.23. Grid walls are not considered.
#include <cmath>

#include "maps/MapCreator.h"

#include "battle/BattleModuleData.h"
#include "battle/GameLogic.h"
#include "battle/links/SideModeLink.h"
#include "maps/MapRandom.h"

using engine::Vector2;
using engine::Vector3;

namespace {

// Computes the room's rectangle and finds, corrects and scatters points in it. Room-bound methods
// start from GetCorners, while others take their bounds or centre from the caller. Random draws
// come from MapRandom, and where points must keep a distance, FarFromAll judges a draw and a
// refused one is replaced, up to 100 tries. Methods that size their list beforehand return the
// requested length even when the tries run out. The one member written here is curRangeIndex,
// which carries the survivor method's position around the hero from call to call.
struct Box {
  float minX, maxX, minZ, maxZ;
};

// Compares only the first count entries, so a list still being filled can be passed without its
// unset slots counting as points. A gap equal to distance passes, and count 0 gives true.
bool FarFromAll(const Vector3& p, const std::vector<Vector3>& points, std::size_t count, float distance) {
  for (std::size_t i = 0; i < count; ++i)
    if (Vector3::Distance(p, points[i]) < distance) return false;
  return true;
}

}  // namespace

// Low corner first, which the range checks below rely on. With a zero CombineOffset, width 10 and
// height 20, x runs from -20 to 0 and z from -12.3 to 0.
std::pair<Vector3, Vector3> MapCreator::GetCorners() const {
  const float x0 = CombineOffset.y - static_cast<float>(height), x1 = CombineOffset.y;
  const float z0 = -(CombineOffset.x + static_cast<float>(width)) * kScaleX, z1 = -CombineOffset.x * kScaleX;
  return {{x0, 0, z0}, {x1, 0, z1}};
}

std::vector<Vector3> MapCreator::GetCorners4() const {
  const auto [lo, hi] = GetCorners();
  return {{lo.x, 0, lo.z}, {hi.x, 0, hi.z}, {lo.x, 0, hi.z}, {hi.x, 0, lo.z}};
}

// Each axis is limited separately, and a value outside goes to the nearer bound. If radius exceeds
// half the span the bounds cross: a span of 0 to 10 with radius 6 gives a = 6 and b = 4, so 9
// becomes 6 and 0 becomes 4.
Vector3 MapCreator::CheckPosInMap(Vector3 centre, float radius) const {
  const auto [lo, hi] = GetCorners();
  auto limit = [](float v, float a, float b) {
    if (v >= a && v <= b) return v;
    return std::abs(v - a) < std::abs(v - b) ? a : b;
  };
  centre.x = limit(centre.x, lo.x + radius, hi.x - radius);
  centre.z = limit(centre.z, lo.z + radius, hi.z - radius);
  return centre;
}

namespace {

// Without isUseBorder a value outside is mirrored about centre: centre 1 and v -2 give 4. The
// mirrored value is not tested again; it lands inside when centre is within the bounds and was
// overshot by at most half their span.
float Border(float v, float lo, float hi, float centre, bool isUseBorder) {
  if (v >= lo && v <= hi) return v;
  if (isUseBorder) return v > hi ? hi : lo;
  return 2 * centre - v;
}

}  // namespace

// The x and z offsets come from separate circle draws, so the points fill a square around centre
// rather than a disc, and a corner can be farther away than radius.
Vector3 MapCreator::GetRandomPositionInsideRoom(Vector3 centre, float radius, float borderDis, bool isUseBorder) const {
  const Vector2 ab = MapRandom::InsideUnitCircle();
  const Vector2 cd = MapRandom::InsideUnitCircle();
  Vector3 p{centre.x + ab.x * radius, centre.y, centre.z + cd.y * radius};
  const auto [lo, hi] = GetCorners();
  p.x = Border(p.x, lo.x + borderDis, hi.x - borderDis, centre.x, isUseBorder);
  p.z = Border(p.z, lo.z + borderDis, hi.z - borderDis, centre.z, isUseBorder);
  return p;
}

// Every entry has its own 100 tries, and when all are refused the last draw is stored, so each
// slot is filled. A negative count gives an empty list.
std::vector<Vector3> MapCreator::GetRandomPositionsInsideRoom(Vector3 centre, int count, float dis, float radius,
                                                              float borderDis, bool isUseBorder) const {
  std::vector<Vector3> out(static_cast<std::size_t>(std::max(0, count)));
  const auto [lo, hi] = GetCorners();
  for (std::size_t i = 0; i < out.size(); ++i) {
    Vector3 candidate;
    bool accepted = false;
    for (int tries = 0; tries < 100 && !accepted; ++tries) {
      const Vector2 ab = MapRandom::InsideUnitCircle();
      const Vector2 cd = MapRandom::InsideUnitCircle();
      candidate = {centre.x + ab.x * radius, centre.y, centre.z + cd.y * radius};
      if (!FarFromAll(candidate, out, i, dis)) continue;
      candidate.x = Border(candidate.x, lo.x + borderDis, hi.x - borderDis, centre.x, isUseBorder);
      candidate.z = Border(candidate.z, lo.z + borderDis, hi.z - borderDis, centre.z, isUseBorder);
      accepted = true;
    }
    out[i] = candidate;
  }
  return out;
}

std::vector<Vector3> MapCreator::GetRandomPositionsInsideRoom(int count) const {
  const auto [lo, hi] = GetCorners();
  std::vector<Vector3> out;
  for (int i = 0; i < count; ++i) {
    const float x = MapRandom::Range(lo.x, hi.x);
    out.push_back({x, 0, MapRandom::Range(lo.z, hi.z)});
  }
  return out;
}

// The 100 tries are shared by the whole list, so asking for 150 points fills 100 at most. Slots
// not reached keep a default Vector3, and the caller gets no count of the filled ones.
std::vector<Vector3> MapCreator::RandomPointsWithDistance(int numPoints, float minX, float maxX, float minZ, float maxZ,
                                                          float minDistance) {
  std::vector<Vector3> out(static_cast<std::size_t>(std::max(0, numPoints)));
  std::size_t accepted = 0;
  for (int tries = 0; tries < 100 && accepted < out.size(); ++tries) {
    const float x = MapRandom::Range(minX, maxX);
    const Vector3 p{x, 0, MapRandom::Range(minZ, maxZ)};
    if (FarFromAll(p, out, accepted, minDistance)) out[accepted++] = p;
  }
  return out;
}

// weight and height are full side lengths, since each draw is halved: weight 4 keeps x within 2 of
// the centre. No spacing is applied.
std::vector<Vector3> MapCreator::GetRandomPointsInRectangle(int numPoints, Vector3 centre, float weight, float height) {
  std::vector<Vector3> out;
  for (int i = 0; i < numPoints; ++i) {
    const float a = MapRandom::Range(-weight, weight);
    const float b = MapRandom::Range(-height, height);
    out.push_back({centre.x + a / 2, centre.y, centre.z + b / 2});
  }
  return out;
}

// The offsets are added to the bounds, so a positive minimum and a negative maximum shrink the
// area. The 100 tries are shared, and unreached slots stay default.
std::vector<Vector3> MapCreator::GetRandomPointsInRectangle(int numPoints, float minDistance, float minXOffset,
                                                            float maxXOffset, float minZOffset, float maxZOffset,
                                                            const std::vector<Vector3>* existedPoints,
                                                            const std::vector<Vector3>* exceptedPoints) const {
  auto [lo, hi] = GetCorners();
  float y = 0;
  // An enabled boss area replaces the room's rectangle, drawn in by 2 on each side, and also
  // supplies the height. Parkour mode is looked at only otherwise, and just shifts the room along
  // x.
  if (GameLogic::IsBossAreaEnable()) {
    const auto [a, b] = GameLogic::GetBossAreaCoordinate();
    lo = {a.x + 2, 0, a.z + 2};
    hi = {b.x - 2, 0, b.z - 2};
    y = a.y;
  } else if (GameLogic::BattleData().IsEnterParkourMode()) {
    const float start = SideModeLink::Get().ParkourRoomStartX();
    lo.x += start;
    hi.x += start;
  }
  std::vector<Vector3> out(static_cast<std::size_t>(std::max(0, numPoints)));
  std::size_t accepted = 0;
  for (int tries = 0; tries < 100 && accepted < out.size(); ++tries) {
    const float x = MapRandom::Range(lo.x + minXOffset, hi.x + maxXOffset);
    const Vector3 p{x, y, MapRandom::Range(lo.z + minZOffset, hi.z + maxZOffset)};
    if (!FarFromAll(p, out, accepted, minDistance)) continue;
    // Either list may be null, which skips its test. Existing points are kept minDistance away,
    // excepted ones a fixed 2.
    if (existedPoints && !FarFromAll(p, *existedPoints, existedPoints->size(), minDistance)) continue;
    if (exceptedPoints && !FarFromAll(p, *exceptedPoints, exceptedPoints->size(), 2)) continue;
    out[accepted++] = p;
  }
  return out;
}

std::vector<Vector3> MapCreator::GetRandomPointsInRectangleForSurvivor(int numPoints, float radius, float minXOffset,
                                                                       float maxXOffset, float minZOffset,
                                                                       float maxZOffset, Vector3 hero,
                                                                       const std::vector<Vector3>* exceptedPoints,
                                                                       bool isRandom) {
  const auto [lo, hi] = GetCorners();
  const Box b{lo.x + minXOffset, hi.x + maxXOffset, lo.z + minZOffset, hi.z + maxZOffset};
  std::vector<Vector3> out(static_cast<std::size_t>(std::max(0, numPoints)));
  std::size_t accepted = 0;
  for (int tries = 0; tries < 100 && accepted < out.size(); ++tries) {
    const float r = MapRandom::Range(radius - 2, radius + 2);
    // A flag is set when a ring of radius r around the hero would cross that border: with maxX 10,
    // hero.x 8 and r 6, the gap of 2 sets px.
    const bool px = b.maxX - hero.x < r, nx = hero.x - b.minX < r;
    const bool pz = b.maxZ - hero.z < r, nz = hero.z - b.minZ < r;
    // Angles start at +x and turn towards +z, and the chosen arc points away from the near
    // borders: close to both maxima it is 180 to 270, where cosine and sine are negative. Corners
    // must be tested before single sides, or the wider arc would win.
    float from = 0, to = 360;
    if (pz && px)
      from = 180, to = 270;
    else if (pz && nx)
      from = 270, to = 360;
    else if (pz)
      from = 180, to = 360;
    else if (nz && px)
      from = 90, to = 180;
    else if (nz && nx)
      from = 0, to = 90;
    else if (nz)
      from = 0, to = 180;
    else if (px)
      from = 90, to = 270;
    else if (nx)
      from = -90, to = 90;
    // The arc is cut into ten slices used in turn: a full circle has 36-degree slices, so index 3
    // draws between 108 and 144. The index moves on even if the point is then refused.
    const float sector = (to - from) / 10;
    if (!isRandom) {
      if (curRangeIndex >= 10) curRangeIndex = 0;
      from += sector * static_cast<float>(curRangeIndex);
      to = from + sector;
      ++curRangeIndex;
    } else if (curRangeIndex > 9) {
      curRangeIndex = 0;
    }
    const float a = MapRandom::Range(from, to) * engine::kDeg2Rad;
    Vector3 p{hero.x + r * std::cos(a), 0, hero.z + r * std::sin(a)};
    // The bounds are ordered first because std::clamp requires low <= high, and the offsets can
    // make them cross.
    p.x = std::clamp(p.x, std::min(b.minX, b.maxX), std::max(b.minX, b.maxX));
    p.z = std::clamp(p.z, std::min(b.minZ, b.maxZ), std::max(b.minZ, b.maxZ));
    if (exceptedPoints && !FarFromAll(p, *exceptedPoints, exceptedPoints->size(), 2)) continue;
    out[accepted++] = p;
  }
  return out;
}

Vector3 MapCreator::GetRandomPointInRing(Vector3 centre, float minRadius, float maxRadius) {
  const Vector2 d = MapRandom::InsideUnitCircle();
  const Vector3 dir = Vector3{d.x - centre.x, -centre.y, d.y - centre.z}.Normalized();
  return dir * MapRandom::Range(minRadius, maxRadius);
}

std::vector<Vector3> MapCreator::GetRandomPointsInRing(Vector3 centre, int count, float minRadius, float maxRadius) {
  std::vector<Vector3> out;
  for (int i = 0; i < count; ++i) out.push_back(GetRandomPointInRing(centre, minRadius, maxRadius));
  return out;
}

// With the rectangle (0,0) to (10,10), A (5,5), B (8,5) and distance 4, far is (12,5) and t1
// becomes 5/7, giving (10,5). If far is already inside, t1 stays 1 and far is returned.
Vector2 MapCreator::GetIntersection(Vector2 bottomLeft, Vector2 topRight, Vector2 pointA, Vector2 pointB,
                                    float distance) {
  const Vector2 dir = (pointB - pointA).Normalized();
  const Vector2 far = pointB + dir * distance;
  // Where the segment from A to its prolonged end leaves the rectangle: the
  // last point of it that lies inside (clipped by the slab method).
  float t0 = 0, t1 = 1;
  const Vector2 d = far - pointA;
  const float p[4] = {-d.x, d.x, -d.y, d.y};
  const float q[4] = {pointA.x - bottomLeft.x, topRight.x - pointA.x, pointA.y - bottomLeft.y, topRight.y - pointA.y};
  for (int i = 0; i < 4; ++i) {
    // The segment runs parallel to this side, so dividing is impossible; it is either within the
    // slab or misses the rectangle altogether.
    if (p[i] == 0) {
      if (q[i] < 0) return far;
      continue;
    }
    const float t = q[i] / p[i];
    if (p[i] < 0)
      t0 = std::max(t0, t);
    else
      t1 = std::min(t1, t);
    // An empty interval means the segment misses the rectangle, and far is then returned
    // unclipped.
    if (t0 > t1) return far;
  }
  return pointA + d * t1;
}

// Works on the ground plane, passing z as the 2D y and returning height 0. Start from a pointA
// inside the room, as a line that misses it is not clipped.
Vector3 MapCreator::GetPointAlwaysInMap(Vector3 pointA, Vector3 pointB, float distance,
                                        float /*distanceToBorder*/) const {
  const auto [lo, hi] = GetCorners();
  const Vector2 p = GetIntersection({lo.x, lo.z}, {hi.x, hi.z}, {pointA.x, pointA.z}, {pointB.x, pointB.z}, distance);
  return {p.x, 0, p.y};
}
