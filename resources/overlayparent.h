// The overlay of the movie around a movie clip while the clip is edited.
#pragma once
#define IDD_VIEW_SPRITE_PARENT 4883
#define IDC_OVERLAY_MOVIE 1294
#define IDC_OVERLAY_TRANS_EDIT 1413
#define IDC_OVERLAY_TRANS_SLIDER 1414
#define IDC_OVERLAY_TRANS_SPIN 1415
