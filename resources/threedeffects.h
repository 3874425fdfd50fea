// Effects > 3D...: the one 3D effect of a text or shape, chosen from the
// kinds and tuned in the grid, with the previewed movie; and in the HTML5
// styles the script-library 3D effects of a single-line text.
#pragma once
#define IDD_3D_EFFECTS 4650
#define IDD_3D_HTML5_EFFECTS 4895
#define IDC_3D_LIST 1698
#define IDC_3D_GRID 1645
#define IDC_3D_BROWSER 1024
#define IDC_3D_EXAMPLES 1548
#define IDC_3D_HELP 1674
#define IDC_3D_REPLAY 1596
#define IDC_3D_PREVIEW_ALL 1748
#define IDC_3D_DEFAULT 1182
#define IDC_3D_FRAMES_NOTE 1867
#define IDS_3D_HELP 990
#define IDS_3D_HTML5_HELP 6252
#define IDS_3D_NOT_TEXT_OR_POINTS 3409
#define IDS_3D_NOT_IMAGE_OR_GRADIENT 3550
