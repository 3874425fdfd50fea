// "Root Paths for Classes": the personal shared class folders and where the
// project folder and the core classes come in the search.
#pragma once
#define IDD_SHARED_CLASS_PATHS 4709
#define IDC_SCP_LIST 1235
#define IDC_SCP_REMOVE 1236
#define IDC_SCP_ADD 1237
#define IDC_SCP_UP 1238
#define IDC_SCP_DOWN 1239
#define IDC_SCP_HELP 1674
#define IDC_SCP_PROJECT_ORDER 30039
#define IDC_SCP_CORE_ORDER 30040
#define IDS_SCP_SEARCH_FIRST 3869
#define IDS_SCP_SEARCH_LAST 3870
#define IDS_SCP_DONT_SEARCH 3871
#define IDS_SCP_SAME_ORDERS 3872
// The tips are the action lists' own strings.
#define IDS_SCP_ADD_TIP 4250
#define IDS_SCP_DELETE_TIP 4252
#define IDS_SCP_UP_TIP 4253
#define IDS_SCP_DOWN_TIP 4254
#define IDS_SCP_HELP 6148
