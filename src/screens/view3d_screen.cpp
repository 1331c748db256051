#include "screens/view3d_screen.h"

#include <algorithm>
#include <cmath>

#include "analysis/drive_plan.h"
#include "platform/input_frame.h"
#include "platform/screen.h"
#include "program/program.h"
#include "render3d/driver_view.h"
#include "render3d/model_proportions.h"
#include "render3d/overview.h"
#include "render3d/route_stripe.h"
#include "render3d/scene_drawing.h"
#include "render3d/track_view.h"
#include "screens/analysis_pages.h"
#include "ui/format_lap_time.h"
#include "ui/modal.h"

namespace {

constexpr const char* HELP_LINE =
    "Drag: turn  Wheel: zoom  Arrows: move  O: overview  V: driver at cursor  H: route  D: drive  Esc: back";
constexpr Colour TEXT_COLOUR = 0xFFF0F0F0, TEXT_SHADE = 0xFF101018;
// The key line stands on a dark bar across the foot of the screen, readable
// over any sky or ground.
constexpr Colour HELP_BAR_COLOUR = 0xFF16161E;
constexpr int HELP_BAR_HEIGHT = 24;
constexpr float SCREEN_ASPECT = static_cast<float>(SCREEN_WIDTH) / SCREEN_HEIGHT;
constexpr float TURN_PER_PIXEL = 0.008f;
constexpr float MOVE_STEP = 1.0f;     // cells an arrow moves the orbit's centre
constexpr float DRIVER_STEP = 0.25f;  // cells an arrow moves the driver's eye
constexpr float DRIVER_TURN = PI / 12;
constexpr int DRIVE_FRAME_MS = 15;  // about sixty pictures a second while driving

enum class Mode { Orbit, Eye, Drive };

// One element of the drive, placed on the track, with when the car enters it.
struct DriveLeg {
  std::vector<RoadSample> road;
  double start = 0, seconds = 0;
};

struct ViewState {
  TrackView view;
  Mode mode = Mode::Orbit;
  Orbit orbit;
  Vec3 eye;
  float yaw = 0, pitch = DRIVER_PITCH;
  bool show_route = false;
  std::vector<SceneTriangle> route;  // the stripe along the winning route
  Cell pointer{0, 0};                // the grid cell under the pointer when the view opened
  DrivePlan drive;
  std::vector<DriveLeg> legs;
  double drive_started = 0;
  double drive_time = 0;  // seconds driven, shown in the corner
  int last_x = -1, last_y = -1;
  bool dirty = true;
};

void PlanTheDrive(Program& p, ViewState& s) {
  const PathTables tables = TraceAllPaths(p.grid, p.catalog);
  s.drive = PlanDrive(tables, p.grid, p.catalog, p.settings.calibration, SelectedCarFactor(p));
  double start = 0;
  std::vector<std::vector<RoadSample>> roads;
  for (const DriveStep& step : s.drive.steps) {
    s.legs.push_back(DriveLeg{PlacedRoad(p.grid, p.catalog, s.view.models, step.car.x, step.car.y,
                                         step.car.entry_side, step.car.heading),
                              start, step.seconds});
    start += step.seconds;
    roads.push_back(s.legs.back().road);
  }
  s.route = RouteStripe(roads);
  // A jumped cell holds no element: the take-off's time carries the car over it.
  for (std::size_t i = 0; i + 1 < s.legs.size(); ++i) {
    std::vector<RoadSample>& road = s.legs[i].road;
    const std::vector<RoadSample>& next = s.legs[i + 1].road;
    if (road.empty() || next.empty() || Length(next.front().position - road.back().position) < 0.5f) continue;
    const std::vector<RoadSample> flight = JumpBetween(road.back(), next.front());
    road.insert(road.end(), flight.begin(), flight.end());
  }
}

Camera CurrentCamera(const ViewState& s) {
  switch (s.mode) {
    case Mode::Orbit: return OrbitCamera(s.orbit);
    case Mode::Eye: return YawPitchCamera(s.eye, s.yaw, s.pitch);
    case Mode::Drive: break;
  }
  for (const DriveLeg& leg : s.legs) {
    if (leg.road.empty() || s.drive_time > leg.start + leg.seconds) continue;
    return DriverCamera(RoadSampleAt(leg.road, leg.seconds > 0 ? (s.drive_time - leg.start) / leg.seconds : 1));
  }
  for (auto leg = s.legs.rbegin(); leg != s.legs.rend(); ++leg)
    if (!leg->road.empty()) return DriverCamera(leg->road.back());
  return OrbitCamera(s.orbit);
}

// The free eye, looking as `camera` does.
void LookFrom(ViewState& s, const Camera& camera) {
  s.eye = camera.eye;
  s.yaw = std::atan2(camera.forward.x, -camera.forward.z);
  s.pitch = std::asin(std::clamp(-camera.forward.y, -1.0f, 1.0f));
  s.mode = Mode::Eye;
}

// Leaves the road and keeps looking from where the car is.
void TakeOverCamera(ViewState& s) { LookFrom(s, CurrentCamera(s)); }

// At the cell the pointer was on when the view opened, else at the keyboard cursor.
void DriverAtCursor(Program& p, ViewState& s) {
  const Cell cursor = InGrid(s.pointer.x, s.pointer.y) ? s.pointer : p.editor.keyboard_cursor;
  int heading = RoadHeadingAt(p.grid, p.catalog, cursor.x, cursor.y);
  // On the route the driver looks the way the race goes.
  for (const DriveStep& step : s.drive.steps)
    if (step.car.x == cursor.x && step.car.y == cursor.y) heading = step.car.heading;
  LookFrom(s, CellDriverCamera(p.grid, p.catalog, s.view.models, cursor.x, cursor.y, heading));
}

void DrawText(int x, int y, const std::string& text) {
  DrawDefaultText(nullptr, x + 1, y + 1, text, TEXT_SHADE);
  DrawDefaultText(nullptr, x, y, text, TEXT_COLOUR);
}

void DrawFrame(Image& picture, RenderTarget& target, const ViewState& s) {
  // The route is seen from above: the driver follows it and needs no stripe.
  const bool route = s.show_route && s.mode == Mode::Orbit;
  DrawTrackScene(target, CurrentCamera(s), s.view.scene, route ? s.route : std::vector<SceneTriangle>{});
  PutImage(nullptr, 0, 0, picture, PutMode::Copy);
  FillBox(nullptr, 0, SCREEN_HEIGHT - HELP_BAR_HEIGHT, SCREEN_WIDTH - 1, SCREEN_HEIGHT - 1, HELP_BAR_COLOUR);
  DrawText(8, SCREEN_HEIGHT - HELP_BAR_HEIGHT + 4, HELP_LINE);
  if (s.mode == Mode::Drive || s.drive_time > 0) {
    const std::string time = FormatLapTime(std::llround(s.drive_time * 100)) + " / " +
                             FormatLapTime(std::llround(s.drive.seconds * 100));
    DrawText(SCREEN_WIDTH - 12 - 8 * static_cast<int>(time.size()), 10, time);
  } else if (s.drive.path == 0) {
    DrawText(SCREEN_WIDTH - 12 - 8 * 16, 10, "No winning route");
  }
}

void MoveBy(ViewState& s, int forward, int sideways) {
  if (s.mode == Mode::Orbit) {
    const Vec3 ahead{std::sin(s.orbit.yaw), 0, -std::cos(s.orbit.yaw)}, right{std::cos(s.orbit.yaw), 0, std::sin(s.orbit.yaw)};
    s.orbit.centre = s.orbit.centre + ahead * (forward * MOVE_STEP) + right * (sideways * MOVE_STEP);
  } else {
    s.yaw += sideways * DRIVER_TURN;
    s.eye = s.eye + Vec3{std::sin(s.yaw), 0, -std::cos(s.yaw)} * (forward * DRIVER_STEP);
  }
}

// A key of the view; false when it closes the view.
bool HandleKey(Program& p, ViewState& s, const std::string& key) {
  if (s.mode == Mode::Drive) {
    // Any key ends the drive where the car is.
    TakeOverCamera(s);
    return true;
  }
  if (key == "\x1B" || key == VIEW3D_KEY) return false;
  if (key == ExtendedKey(Scan::UP)) MoveBy(s, 1, 0);
  if (key == ExtendedKey(Scan::DOWN)) MoveBy(s, -1, 0);
  if (key == ExtendedKey(Scan::LEFT)) MoveBy(s, 0, -1);
  if (key == ExtendedKey(Scan::RIGHT)) MoveBy(s, 0, 1);
  if (key == "o" || key == "O") {
    s.orbit = OverviewOrbit(s.view.scene, SCREEN_ASPECT);
    s.mode = Mode::Orbit;
  }
  if (key == "v" || key == "V") DriverAtCursor(p, s);
  if (key == "h" || key == "H") s.show_route = !s.show_route;
  if ((key == "d" || key == "D") && s.drive.path != 0) {
    s.mode = Mode::Drive;
    s.drive_started = CurrentInput().clock;
    s.drive_time = 0;
  }
  return true;
}

void HandlePointer(ViewState& s, const InputFrame& input) {
  if ((input.held & BUTTON_LEFT) && s.last_x >= 0 && (input.x != s.last_x || input.y != s.last_y)) {
    if (s.mode == Mode::Drive) TakeOverCamera(s);
    const float dx = static_cast<float>(input.x - s.last_x), dy = static_cast<float>(input.y - s.last_y);
    float& yaw = s.mode == Mode::Orbit ? s.orbit.yaw : s.yaw;
    float& pitch = s.mode == Mode::Orbit ? s.orbit.pitch : s.pitch;
    yaw += dx * TURN_PER_PIXEL;
    pitch = std::clamp(pitch + dy * TURN_PER_PIXEL, s.mode == Mode::Orbit ? 0.05f : -1.2f, 1.5f);
    s.dirty = true;
  }
  s.last_x = input.x;
  s.last_y = input.y;
  if (input.wheel_steps != 0) {
    if (s.mode == Mode::Orbit) {
      s.orbit.distance = std::clamp(s.orbit.distance * std::pow(0.85f, static_cast<float>(input.wheel_steps)), 2.0f, 90.0f);
    } else {
      if (s.mode == Mode::Drive) TakeOverCamera(s);
      MoveBy(s, input.wheel_steps, 0);
    }
    s.dirty = true;
  }
}

}  // namespace

void Open3dView(Program& p, const std::string&) {
  Image saved;
  GrabImage(nullptr, Rect{0, 0, SCREEN_WIDTH - 1, SCREEN_HEIGHT - 1}, saved);
  ViewState s;
  s.pointer = Cell{p.dispatch.pointer.cx, p.dispatch.pointer.cy};
  BuildTrackView(s.view, p.grid, p.catalog, LoadPieceShapes(p.home_directory),
                 ModelPaletteFromSheet(p.sprite_sheet, p.catalog));
  s.orbit = OverviewOrbit(s.view.scene, SCREEN_ASPECT);
  PlanTheDrive(p, s);
  Image picture = CreateImage(SCREEN_WIDTH, SCREEN_HEIGHT, 0xFF000000);
  RenderTarget target;
  target.image = &picture;
  WaitForMouseRelease();
  DropKeys();
  for (bool open = true; open;) {
    if (s.dirty || s.mode == Mode::Drive) {
      if (s.mode == Mode::Drive) {
        s.drive_time = std::min(CurrentInput().clock - s.drive_started, s.drive.seconds);
        if (s.drive_time >= s.drive.seconds) TakeOverCamera(s);
      }
      DrawFrame(picture, target, s);
      s.dirty = false;
    }
    const InputFrame& input = NextInputFrame(s.mode == Mode::Drive ? DRIVE_FRAME_MS : INPUT_TICK);
    HandlePointer(s, input);
    for (std::string key = TakeKey(); open && !key.empty(); key = TakeKey()) {
      open = HandleKey(p, s, key);
      s.dirty = true;
    }
  }
  PutImage(nullptr, 0, 0, saved, PutMode::Copy);
  WaitForMouseRelease();
  DropKeys();
}
