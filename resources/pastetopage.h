// The method chooser for adding a movie to an existing web page, and the
// dialog that gives the code to paste into one.
#pragma once
#define IDD_ADD_TO_PAGE_METHODS 4407
#define IDC_ATP_EDIT_PAGE 1609
#define IDC_ATP_PASTE_CODE 1610
#define IDC_ATP_HELP 1674

#define IDD_PASTE_TO_HTML 4406
#define IDC_PH_CREATE_SWF 1342
#define IDC_PH_SWF_PATH 1333
#define IDC_PH_BROWSE 1334
#define IDC_PH_SAME_FOLDER 30031
#define IDC_PH_IN_SUBFOLDER 30032
#define IDC_PH_SUBFOLDER 30030
#define IDC_PH_OPTIONS 1746
#define IDC_PH_CODE_ONLY 1757
#define IDC_PH_FULL_HTML 1758
#define IDC_PH_RESPONSIVE 1300
#define IDC_PH_CODE 1613
#define IDC_PH_COPY_CODE 1768
#define IDC_PH_TEST 30219
#define IDC_PH_FULL_HTML_FLAG 30051
#define IDC_PH_UPLOAD_LIST 30049
#define IDC_PH_COPY_LIST 30050
#define IDC_PH_HELP 1674
