// The main window's own small windows: the caption bars of the floating
// windows, the tip of the day and the undo and redo history lists.
#pragma once
#define IDD_TITLE_BAR 4413
#define IDC_TITLE_EXPAND 1626
#define IDS_EXPAND_TIP 2734
#define IDD_TIP 107
#define IDC_TIP_FRAME 158
#define IDC_TIP_HEADING 159
#define IDC_TIP_BULB 103
#define IDC_TIPSTRING 105
#define IDC_TIP_STARTUP 124
#define IDC_TIP_NEXT 104
#define IDS_TIP_HEADING 782
#define IDS_TIP_FILE_ABSENT 783
#define IDS_TIP_FILE_TROUBLE 784
#define IDD_MOD_HISTORY 395
#define IDC_MOD_HISTORY_LIST 476
#define IDS_HISTORY_FRAME_EDIT 2706
#define IDS_HISTORY_FRAME_ADDED 2707
#define IDS_HISTORY_GLOBAL 2708
