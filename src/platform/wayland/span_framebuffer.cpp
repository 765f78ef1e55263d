// SPDX-FileCopyrightText: 2026 Mirthwerk
// SPDX-License-Identifier: MIT

#include "platform/wayland/span_framebuffer.h"

#include <EGL/egl.h>
#include <GL/gl.h>
#include <GL/glext.h>

namespace skid::platform {
namespace {

struct FramebufferCalls {
  PFNGLGENFRAMEBUFFERSPROC genFramebuffers = nullptr;
  PFNGLDELETEFRAMEBUFFERSPROC deleteFramebuffers = nullptr;
  PFNGLBINDFRAMEBUFFERPROC bindFramebuffer = nullptr;
  PFNGLGENRENDERBUFFERSPROC genRenderbuffers = nullptr;
  PFNGLDELETERENDERBUFFERSPROC deleteRenderbuffers = nullptr;
  PFNGLBINDRENDERBUFFERPROC bindRenderbuffer = nullptr;
  PFNGLRENDERBUFFERSTORAGEPROC renderbufferStorage = nullptr;
  PFNGLFRAMEBUFFERRENDERBUFFERPROC framebufferRenderbuffer = nullptr;
  PFNGLCHECKFRAMEBUFFERSTATUSPROC checkFramebufferStatus = nullptr;
  PFNGLBLITFRAMEBUFFERPROC blitFramebuffer = nullptr;

  bool complete() const {
    return genFramebuffers && deleteFramebuffers && bindFramebuffer && genRenderbuffers && deleteRenderbuffers &&
           bindRenderbuffer && renderbufferStorage && framebufferRenderbuffer && checkFramebufferStatus &&
           blitFramebuffer;
  }
};

template <typename Function>
void load(Function& function, const char* name) {
  function = reinterpret_cast<Function>(eglGetProcAddress(name));
}

const FramebufferCalls& calls() {
  static const FramebufferCalls loaded = [] {
    FramebufferCalls c;
    load(c.genFramebuffers, "glGenFramebuffers");
    load(c.deleteFramebuffers, "glDeleteFramebuffers");
    load(c.bindFramebuffer, "glBindFramebuffer");
    load(c.genRenderbuffers, "glGenRenderbuffers");
    load(c.deleteRenderbuffers, "glDeleteRenderbuffers");
    load(c.bindRenderbuffer, "glBindRenderbuffer");
    load(c.renderbufferStorage, "glRenderbufferStorage");
    load(c.framebufferRenderbuffer, "glFramebufferRenderbuffer");
    load(c.checkFramebufferStatus, "glCheckFramebufferStatus");
    load(c.blitFramebuffer, "glBlitFramebuffer");
    return c;
  }();
  return loaded;
}

}  // namespace

bool SpanFramebuffer::create(int width, int height) {
  destroy();
  const FramebufferCalls& gl = calls();
  if (!gl.complete() || width <= 0 || height <= 0) return false;
  gl.genFramebuffers(1, &framebuffer_);
  gl.bindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
  gl.genRenderbuffers(1, &colour_);
  gl.bindRenderbuffer(GL_RENDERBUFFER, colour_);
  gl.renderbufferStorage(GL_RENDERBUFFER, GL_RGB8, width, height);
  gl.framebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, colour_);
  gl.genRenderbuffers(1, &depth_);
  gl.bindRenderbuffer(GL_RENDERBUFFER, depth_);
  gl.renderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, width, height);
  gl.framebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, depth_);
  gl.bindRenderbuffer(GL_RENDERBUFFER, 0);
  width_ = width;
  height_ = height;
  if (gl.checkFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
    destroy();
    return false;
  }
  return true;
}

void SpanFramebuffer::destroy() {
  if (framebuffer_ == 0) return;
  const FramebufferCalls& gl = calls();
  gl.bindFramebuffer(GL_FRAMEBUFFER, 0);
  gl.deleteRenderbuffers(1, &colour_);
  gl.deleteRenderbuffers(1, &depth_);
  gl.deleteFramebuffers(1, &framebuffer_);
  framebuffer_ = colour_ = depth_ = 0;
}

void SpanFramebuffer::drawInto() { calls().bindFramebuffer(GL_FRAMEBUFFER, framebuffer_); }

void SpanFramebuffer::copyTo(int x, int y, int width, int height, int surfaceWidth, int surfaceHeight) {
  const FramebufferCalls& gl = calls();
  gl.bindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer_);
  gl.bindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
  // Where the span ends inside an output, the rest of it is black.
  GLfloat clear[4] = {};
  glGetFloatv(GL_COLOR_CLEAR_VALUE, clear);
  glClearColor(0, 0, 0, 1);
  glClear(GL_COLOR_BUFFER_BIT);
  glClearColor(clear[0], clear[1], clear[2], clear[3]);
  // OpenGL counts rows from the bottom.
  const int bottom = height_ - (y + height);
  const bool sameSize = surfaceWidth == width && surfaceHeight == height;
  gl.blitFramebuffer(x, bottom, x + width, bottom + height, 0, 0, surfaceWidth, surfaceHeight, GL_COLOR_BUFFER_BIT,
                     sameSize ? GL_NEAREST : GL_LINEAR);
}

}  // namespace skid::platform
