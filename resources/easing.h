// The easing picker: the equations, the curve of the chosen one and a
// preview of the tween it eases.
#pragma once
#define IDD_EASE_IN_OUT 4687
#define IDC_EASE_DEFAULT 1182
#define IDC_EASE_EXAMPLES 1548
#define IDC_EASE_HELP 1674
#define IDC_EASE_LIST 1698
#define IDC_EASE_BROWSER 1024
#define IDC_EASE_REPLAY 1596
#define IDC_EASE_PREVIEW_ALL 1748
#define IDC_EASE_CURVE 1988
#define IDC_EASE_NOTE 1867
#define IDS_EASE_PREVIEW_ALL_TIP 3545
#define IDS_EASE_HELP 6051
