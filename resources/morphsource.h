// The dialog that chooses the shape a shape tweens from.
#pragma once
#define IDD_MORPH_SOURCE 223
#define IDC_MORPH_SOURCE_LIST 4004
#define IDD_MORPHING_HINTS 4619
#define IDC_MORPHING_NOT_ROTATION 1830
