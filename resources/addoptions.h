// The question which key frames a new object goes into.
#pragma once
#define IDD_ADD_OPTIONS 4340
#define IDD_ADD_OPTIONS_SCENES 4614
#define IDC_ADD_CURRENT_FRAME 588
#define IDC_ADD_ALL_FRAMES 589
#define IDC_ADD_TO_LAST 1299
#define IDC_ADD_TO_NEXT_LABEL 1754
#define IDC_ADD_TO_SCENE_END 1826
#define IDC_ADD_OPTIONS_HELP 1674
