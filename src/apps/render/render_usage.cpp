// SPDX-FileCopyrightText: 2026 Mirthwerk
// SPDX-License-Identifier: MIT

#include "apps/render/render_usage.h"

#include "settings/run_settings.h"

namespace skid {

std::string renderUsage() {
  return "usage: skidplane-render [options]\n"
         "Runs the saver headless and writes its frames as PNG files.\n"
         "  --frames N            frames to render (default 1800); frame 0 advances 1.0 s\n"
         "  --dt SECONDS          fixed frame time of the following frames (default 1/30)\n"
         "  --seed N              seed of the random generator (default: the time)\n"
         "  --size WxH            frame size (default 1280x720)\n"
         "  --out DIR             folder for the PNG frames (default out/render)\n"
         "  --every K             write every K-th frame only (default 60)\n"
         "  --contact-sheet FILE  also write the written frames side by side into FILE\n"
         "  --camera-trace FILE   CSV of the camera after every frame\n"
         "  --trace FILE          CSV of every car after every frame\n"
         "  --settings FILE       read this settings file instead of the user's\n"
         "  --desktop FILE        the picture the screen shows when the saver starts\n"
         "                        (default: a test card)\n"
         "  --video FILE          also encode every frame into FILE: .mp4 (H.264) or\n"
         "                        .webm (VP9), at the frame rate --dt gives\n"
         "  --video-quality Q     low, medium (default) or high; for --animation too\n"
         "  --animation FILE      also write an animated WebP that loops\n"
         "  --animation-every K   put every K-th frame into it (default 1)\n"
         "  --animation-size WxH  its size (default: the frame size)\n"
         "  --animation-frames FIRST-LAST[,FIRST-LAST...]\n"
         "                        only these frames go into it, one span after the other\n"
         "  --quiet               no progress line on a terminal\n"
         "  --overwrite           replace files at the output names that this program\n"
         "                        did not write (it replaces its own without asking)\n"
         "Settings for this run only (the stored settings are never written):\n" +
         runSettingsHelp() +
         "  --help, -h            this text\n"
         "  --version             the program's name and version\n";
}

}  // namespace skid
