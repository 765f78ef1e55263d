// The seam: everything the portable layers may ask of the operating system.
// Each header below is one group of services; posix/, x11/, offscreen/ and win32/
// implement them.
#pragma once
#include "platform/clock.h"
#include "platform/gl.h"
#include "platform/messages.h"
#include "platform/desktop.h"
#include "platform/files.h"
#include "platform/pictures.h"
#include "platform/resources.h"
#include "platform/settings_key.h"
