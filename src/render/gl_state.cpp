// SPDX-FileCopyrightText: 2026 Mirthwerk
// SPDX-License-Identifier: MIT

#include "render/gl_state.h"

#include "platform/seam/gl.h"
#include "sim/view_lens.h"

namespace skid {

void initGlFixedState() {
  glShadeModel(GL_SMOOTH);
  glClearColor(0, 0, 0, 0);
  glClearDepth(1.0);
  glEnable(GL_DEPTH_TEST);
  glDepthFunc(GL_LEQUAL);
  glEnable(GL_COLOR_MATERIAL);
  glColorMaterial(GL_FRONT_AND_BACK, GL_AMBIENT_AND_DIFFUSE);
  setupLights();
  glHint(GL_PERSPECTIVE_CORRECTION_HINT, GL_NICEST);
}

void setupLights() {
  const GLfloat ambient[] = {0, 0, 0, 0};
  const GLfloat diffuse[] = {1, 1, 1, 1};
  const GLfloat specular[] = {0.3f, 0.3f, 0.3f, 1};
  const GLfloat position[] = {0, 0, 0, 1};
  glLightfv(GL_LIGHT0, GL_AMBIENT, ambient);
  glLightfv(GL_LIGHT0, GL_DIFFUSE, diffuse);
  glLightfv(GL_LIGHT0, GL_SPECULAR, specular);
  // Given under the identity model-view, so the light rides with the eye whatever
  // the camera does; it is never positioned again.
  glMatrixMode(GL_MODELVIEW);
  glPushMatrix();
  glLoadIdentity();
  glLightfv(GL_LIGHT0, GL_POSITION, position);
  glPopMatrix();
  glEnable(GL_LIGHTING);
  glEnable(GL_LIGHT0);
}

namespace {
void perspective(int width, int height, double nearDistance, double farDistance) {
  glMatrixMode(GL_PROJECTION);
  glLoadIdentity();
  gluPerspective(kFieldOfViewDegrees, aspectOf(width, height), nearDistance, farDistance);
  glMatrixMode(GL_MODELVIEW);
  glLoadIdentity();
}
}  // namespace

void setViewport(int width, int height) {
  glViewport(0, 0, width, height);
  perspective(width, height, 1.0, 100.0);
}

void setProjection(int width, int height, float farDistance) { perspective(width, height, kNearDistance, farDistance); }

void flushDrawing() { glFlush(); }

void clearFrame() { glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT); }

}  // namespace skid
