// The slide-show component's dialogs.
#pragma once
#define IDD_TEXT_OVERLAY 4682
#define IDC_TOV_HEIGHT 1445
#define IDC_TOV_BACKGROUND 1458
#define IDC_TOV_FROM_TOP 1757
#define IDC_TOV_FROM_BOTTOM 1758
#define IDC_TOV_BORDER 1933
#define IDC_TOV_TEXT 1957
#define IDC_TOV_LINK 1978
#define IDC_TOV_X 1979
#define IDC_TOV_Y 1980
#define IDC_TOV_RADIUS 1982
