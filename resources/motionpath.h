// The motion-path dialog: the path kinds, the preview of the object's first
// or last key frame with the path over it.
#pragma once
#define IDD_MOTION_PATH 4704
#define IDC_MOTION_PATH_DEFAULT 1182
#define IDC_MOTION_PATH_PREVIEW_BUTTON 1596
#define IDC_MOTION_PATH_HELP 1674
#define IDC_MOTION_PATH_LIST 1698
#define IDC_MOTION_PATH_CANVAS 1988
#define IDC_MOTION_PATH_VIEW 30029
#define IDS_MOTION_PATH_FIRST_FRAME 3846
#define IDS_MOTION_PATH_LAST_FRAME 3847
#define IDS_MOTION_PATH_ONE_FRAME 3848
#define IDS_MOTION_PATH_HELP 6144
#define IDS_MOTION_PATH_NONE 6145
