// The dialogs of the vector import commands.
#pragma once
#define IDD_WMF_OPTIONS 307
#define IDD_IMPORT_WARNINGS 4772
#define IDC_REDUCE_NONE 1169
#define IDC_REDUCE_2_TO_1 1224
#define IDC_REDUCE_4_TO_1 1170
#define IDC_REDUCE_9_TO_1 1171
#define IDC_IMPORT_WARNINGS_TEXT 30107
