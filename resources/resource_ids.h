// SPDX-FileCopyrightText: 2026 Mirthwerk
// SPDX-License-Identifier: MIT

/* Numbers and texts of the program's own resources, shared by the Windows
   resource script and the embedded copies of the other platforms. */
#pragma once

#define IDS_TITLE 1
#define IDB_PRODUCT 109
#define IDB_SHADOW 110

#define SKID_TITLE "3D Skidplane"
