// SPDX-FileCopyrightText: 2026 Mirthwerk
// SPDX-License-Identifier: MIT

#include "platform/win32/wgl_saver_window.h"

#include <memory>
#include <vector>

#include "host/pixel_format.h"
#include "platform/seam/messages.h"
#include "platform/win32/message_owner.h"
#include "platform/win32/monitor_functions.h"
#include "platform/win32/screen_saver_library.h"
#include "settings/config_dialog.h"

namespace skid::platform {
namespace {

constexpr char kGlWindowClass[] = "OpenGL Window";
constexpr UINT_PTR kFrameTimer = 1;
constexpr UINT kFrameTimerPeriod = 33;

// The window whose OpenGL child is alive; the window procedure reaches it here.
WglSaverWindow* current = nullptr;

Edges toEdges(const RECT& r) { return {r.left, r.top, r.right, r.bottom}; }

// A client rectangle's corner is always 0, 0: right and bottom are its size.
Area clientArea(HWND window) {
  RECT client{};
  GetClientRect(window, &client);
  return {0, 0, client.right, client.bottom};
}

PixelFormatInfo toInfo(const PIXELFORMATDESCRIPTOR& d) {
  PixelFormatInfo info;
  info.flags = d.dwFlags;
  info.pixelType = d.iPixelType;
  info.colorBits = d.cColorBits;
  info.redBits = d.cRedBits;
  info.redShift = d.cRedShift;
  info.greenBits = d.cGreenBits;
  info.greenShift = d.cGreenShift;
  info.blueBits = d.cBlueBits;
  info.blueShift = d.cBlueShift;
  info.depthBits = d.cDepthBits;
  return info;
}

// What the system is asked for when no format of its own list qualifies.
PIXELFORMATDESCRIPTOR fixedDescriptor() {
  PIXELFORMATDESCRIPTOR d{};
  d.nSize = sizeof d;
  d.nVersion = 1;
  d.dwFlags = PFD_DRAW_TO_WINDOW | PFD_SUPPORT_OPENGL | PFD_DOUBLEBUFFER;
  d.iPixelType = PFD_TYPE_RGBA;
  d.cColorBits = 32;
  d.cDepthBits = 16;
  d.iLayerType = PFD_MAIN_PLANE;
  return d;
}

BOOL CALLBACK collectMonitor(HMONITOR monitor, HDC, LPRECT, LPARAM data) {
  MONITORINFO info{};
  info.cbSize = sizeof info;
  if (monitorInfo(monitor, &info))
    reinterpret_cast<std::vector<MonitorInfo>*>(data)->push_back(
        {toEdges(info.rcMonitor), toEdges(info.rcWork), info.dwFlags});
  return TRUE;
}

// Messages that keep the OpenGL window itself in order; everything else (input,
// cursor, system commands) is the saver window's business.
bool isOwnUpkeep(UINT message) {
  switch (message) {
    case WM_NCCREATE:
    case WM_NCDESTROY:
    case WM_NCCALCSIZE:
    case WM_WINDOWPOSCHANGING:
    case WM_WINDOWPOSCHANGED:
    case WM_MOVE:
    case WM_SIZE:
    case WM_SHOWWINDOW:
    case WM_SETTEXT:
    case WM_GETTEXT:
    case WM_GETTEXTLENGTH:
    case WM_GETMINMAXINFO: return true;
    default: return false;
  }
}

}  // namespace

WglSaverWindow::WglSaverWindow(HWND saverWindow, bool preview) : saverWindow_(saverWindow), preview_(preview) {}

WglSaverWindow::~WglSaverWindow() { destroyGlWindow(); }

Area WglSaverWindow::saverClientRect() { return clientArea(saverWindow_); }

void WglSaverWindow::primaryScreenSize(std::int32_t& width, std::int32_t& height) {
  width = monitorMetric(SM_CXSCREEN);
  height = monitorMetric(SM_CYSCREEN);
}

std::vector<MonitorInfo> WglSaverWindow::monitors() {
  std::vector<MonitorInfo> found;
  enumMonitors(nullptr, nullptr, collectMonitor, reinterpret_cast<LPARAM>(&found));
  return found;
}

Area WglSaverWindow::virtualScreen() {
  return {monitorMetric(SM_XVIRTUALSCREEN), monitorMetric(SM_YVIRTUALSCREEN), monitorMetric(SM_CXVIRTUALSCREEN),
          monitorMetric(SM_CYVIRTUALSCREEN)};
}

bool WglSaverWindow::screenToClient(std::int32_t& x, std::int32_t& y) {
  POINT point{x, y};
  if (!ScreenToClient(saverWindow_, &point)) return false;
  x = point.x;
  y = point.y;
  return true;
}

bool WglSaverWindow::createGlWindow(std::int32_t x, std::int32_t y, std::int32_t width, std::int32_t height) {
  WNDCLASSA glClass{};
  glClass.style = CS_OWNDC | CS_HREDRAW | CS_VREDRAW;
  glClass.lpfnWndProc = glWindowProc;
  glClass.hInstance = GetModuleHandleA(nullptr);
  glClass.hIcon = LoadIconA(nullptr, IDI_WINLOGO);
  glClass.hCursor = LoadCursorA(nullptr, IDC_ARROW);
  glClass.lpszClassName = kGlWindowClass;
  if (!RegisterClassA(&glClass) && GetLastError() != ERROR_CLASS_ALREADY_EXISTS)
    return windowCreationFailed(UserMessage::CantRegisterWindowClass);

  current = this;
  glWindow_ = CreateWindowExA(WS_EX_APPWINDOW | WS_EX_TOPMOST, kGlWindowClass, skid::kWebAddress,
                              WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS | WS_CLIPCHILDREN, x, y, width, height,
                              saverWindow_, nullptr, glClass.hInstance, nullptr);
  if (!glWindow_) return windowCreationFailed(UserMessage::CantCreateWindow);
  setMessageOwner(glWindow_);
  glDc_ = GetDC(glWindow_);
  if (!glDc_) return windowCreationFailed(UserMessage::CantGetDc);
  if (!setPixelFormat()) return windowCreationFailed(UserMessage::CantSetPixelFormat);
  buildPalette();
  glContext_ = wglCreateContext(glDc_);
  if (!glContext_) return windowCreationFailed(UserMessage::CantGetRenderingContext);
  if (!wglMakeCurrent(glDc_, glContext_)) return windowCreationFailed(UserMessage::CantActivateRc);
  return true;
}

bool WglSaverWindow::setPixelFormat() {
  PIXELFORMATDESCRIPTOR descriptor{};
  const int best = pickPixelFormat([&](int index, PixelFormatInfo& info) {
    if (!DescribePixelFormat(glDc_, index, sizeof descriptor, &descriptor)) return false;
    info = toInfo(descriptor);
    return true;
  });
  if (best > 0) {
    DescribePixelFormat(glDc_, best, sizeof descriptor, &descriptor);
    return SetPixelFormat(glDc_, best, &descriptor);
  }
  descriptor = fixedDescriptor();
  const int chosen = ChoosePixelFormat(glDc_, &descriptor);
  return chosen > 0 && SetPixelFormat(glDc_, chosen, &descriptor);
}

void WglSaverWindow::buildPalette() {
  PIXELFORMATDESCRIPTOR descriptor{};
  const int format = GetPixelFormat(glDc_);
  if (format <= 0 || !DescribePixelFormat(glDc_, format, sizeof descriptor, &descriptor)) return;
  const PixelFormatInfo info = toInfo(descriptor);
  if (!needsPalette(info)) return;

  const int count = paletteEntryCount(info);
  std::vector<PALETTEENTRY> system(static_cast<std::size_t>(count));
  GetSystemPaletteEntries(glDc_, 0, static_cast<UINT>(count), system.data());
  std::vector<PaletteEntry> fromSystem;
  for (const PALETTEENTRY& e : system) fromSystem.push_back({e.peRed, e.peGreen, e.peBlue, e.peFlags});
  const std::vector<PaletteEntry> entries = skid::buildPalette(info, fromSystem);

  // LOGPALETTE declares one entry; the others follow it in the same block.
  std::vector<std::uint8_t> block(sizeof(LOGPALETTE) + sizeof(PALETTEENTRY) * entries.size());
  auto* logical = reinterpret_cast<LOGPALETTE*>(block.data());
  logical->palVersion = 0x300;
  logical->palNumEntries = static_cast<WORD>(entries.size());
  for (std::size_t i = 0; i < entries.size(); ++i)
    logical->palPalEntry[i] = {entries[i].red, entries[i].green, entries[i].blue, entries[i].flags};
  palette_ = CreatePalette(logical);
  if (!palette_) return;
  SelectPalette(glDc_, palette_, FALSE);
  RealizePalette(glDc_);
}

LRESULT WglSaverWindow::realisePalette() {
  if (!palette_) return 0;
  UnrealizeObject(palette_);
  SelectPalette(glDc_, palette_, FALSE);
  RealizePalette(glDc_);
  return 1;
}

void WglSaverWindow::moveGlWindow(std::int32_t x, std::int32_t y, std::int32_t width, std::int32_t height) {
  MoveWindow(glWindow_, x, y, width, height, TRUE);
}

Area WglSaverWindow::glClientRect() { return clientArea(glWindow_); }

void WglSaverWindow::swapBuffers() {
  const Area area = glClientRect();
  frameDump_.beforeSwap(area.width, area.height);
  SwapBuffers(glDc_);
}

void WglSaverWindow::destroyGlWindow() {
  if (!glWindow_) return;
  wglMakeCurrent(nullptr, nullptr);
  if (glDc_) ReleaseDC(glWindow_, glDc_);
  if (glContext_) wglDeleteContext(glContext_);
  if (palette_) DeleteObject(palette_);
  glDc_ = nullptr;
  glContext_ = nullptr;
  palette_ = nullptr;
  setMessageOwner(nullptr);
  HWND window = glWindow_;
  glWindow_ = nullptr;
  DestroyWindow(window);
  if (current == this) current = nullptr;
}

TimeSource& WglSaverWindow::timeSource() { return systemTimeSource(); }

LRESULT CALLBACK WglSaverWindow::glWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (!current) return DefWindowProcA(window, message, wParam, lParam);
  return current->handle(window, message, wParam, lParam);
}

LRESULT WglSaverWindow::handle(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_CREATE: timerId_ = SetTimer(window, kFrameTimer, kFrameTimerPeriod, nullptr); return 0;
    case WM_TIMER: InvalidateRect(window, nullptr, FALSE); return 0;
    case WM_PAINT:
      // Never validated: the next paint request comes as soon as the queue is empty.
      if (paint_) paint_();
      return 0;
    case WM_DESTROY:
      if (timerId_) KillTimer(window, timerId_);
      timerId_ = 0;
      PostQuitMessage(0);
      return 0;
    case WM_QUERYNEWPALETTE: return realisePalette();
    case WM_PALETTECHANGED: return reinterpret_cast<HWND>(wParam) == window ? 0 : realisePalette();
    default:
      if (isOwnUpkeep(message)) return DefWindowProcA(window, message, wParam, lParam);
      return DefScreenSaverProc(saverWindow_, message, wParam, lParam);
  }
}

}  // namespace skid::platform
