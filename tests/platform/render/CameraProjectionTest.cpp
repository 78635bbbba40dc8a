/*
 * Checks the camera's projection in two ways: round trips between world, screen and viewport
 * space, which show the conversions undo each other, and hand-computed points, which catch an
 * error that both directions share.
 */
#include <gtest/gtest.h>

#include "platform/render/CameraProjection.h"

namespace engine {
namespace {

// The tolerance is absolute and applies per axis; the label tells which conversion failed, since
// failures are reported at these shared lines.
void ExpectNear(Vector3 a, Vector3 b, float eps, const char* what) {
  EXPECT_NEAR(a.x, b.x, eps) << what;
  EXPECT_NEAR(a.y, b.y, eps) << what;
  EXPECT_NEAR(a.z, b.z, eps) << what;
}

CameraProjection BattleCamera(bool ortho) {
  CameraProjection cam;
  cam.position = {0, 114, -79.9f};
  cam.rotation = Quaternion::LookRotation(Vector3(0, 0, 0) - cam.position);
  cam.orthographic = ortho;
  cam.orthographicSize = 12;
  cam.fieldOfView = 20;
  cam.pixelWidth = 1280;
  cam.pixelHeight = 720;
  return cam;
}

TEST(CameraProjection, WorldToScreenAndBackRoundTrips) {
  const Vector3 points[] = {{0, 0, 0}, {5, 0, 3}, {-7.5f, 0, -4}, {2, 1.5f, 8}};
  for (bool ortho : {false, true}) {
    CameraProjection cam = BattleCamera(ortho);
    for (Vector3 p : points) {
      Vector3 screen = cam.WorldToScreenPoint(p);
      // The round trip needs the z of the screen point, which carries the depth along the view
      // axis.
      ExpectNear(cam.ScreenToWorldPoint(screen), p, 1e-3f, ortho ? "ortho" : "perspective");
      Vector3 vp = cam.WorldToViewportPoint(p);
      ExpectNear(cam.ViewportToWorldPoint(vp), p, 1e-3f, "viewport");
      // Compared in pixels, up to 1280, so rounding weighs more and the tolerance is wider.
      ExpectNear(cam.ViewportToScreenPoint(vp), screen, 1e-2f, "viewport to screen");
    }
  }
}

TEST(CameraProjection, KnownPointsOfATopDownView) {
  CameraProjection cam;
  cam.position = {0, 10, 0};
  cam.rotation = Quaternion::Euler(90, 0, 0);  // looking straight down, +z up the screen
  cam.orthographic = true;
  cam.orthographicSize = 5;
  cam.pixelWidth = 200;
  cam.pixelHeight = 100;
  struct Case {
    Vector3 world;
    Vector3 viewport;
  };
  // Viewport x is 0.5 + x / 20 and y is 0.5 + z / 10, so (-10, 0, -5) lands on (0, 0).
  const Case cases[] = {
      {{0, 0, 0}, {0.5f, 0.5f, 10}},
      {{0, 0, 5}, {0.5f, 1.0f, 10}},   // top edge
      {{10, 0, 0}, {1.0f, 0.5f, 10}},  // right edge: half width 5 * aspect 2
      {{-10, 0, -5}, {0, 0, 10}},      // bottom left
  };
  for (const Case& c : cases) ExpectNear(cam.WorldToViewportPoint(c.world), c.viewport, 1e-4f, "top-down");
  // Full height 2 * 5 units over 100 pixels gives 0.1.
  EXPECT_NEAR(cam.UnitsPerPixel(10), 0.1f, 1e-6f);
  // Perspective: a point on the view axis is centred; the frustum edge at
  // depth d lies d * tan(fov / 2) away.
  cam.orthographic = false;
  // tan(45°) is 1, so at depth 10 the top edge lies 10 units out.
  cam.fieldOfView = 90;
  ExpectNear(cam.WorldToViewportPoint({0, 0, 10}), {0.5f, 1.0f, 10}, 1e-4f, "perspective edge");
  // Pixel (100, 50) is the centre of the 200 x 100 view.
  Ray ray = cam.ScreenPointToRay({100, 50, 0});
  ExpectNear(ray.direction, {0, -1, 0}, 1e-4f, "ray down");
}

}  // namespace
}  // namespace engine
