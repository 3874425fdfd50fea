// "Web Interfaces": the ready-made interface movies and their preview.
#pragma once
#define IDD_WEB_INTERFACES 4383
#define IDC_WI_LIST 1765
#define IDC_WI_BROWSER 1024
#define IDC_WI_REPLAY 1596
#define IDC_WI_TERMS 1412
#define IDC_WI_ADD 1217
#define IDC_WI_INSERT 1216
#define IDC_WI_HELP 1674
#define IDC_WI_FOLDER 1767
#define IDC_WI_BROWSE 1766
#define IDC_WI_DEFAULT 1182
#define IDS_WI_TERMS 2579
#define IDS_WI_NO_SWF 3646
#define IDS_WI_FOLDER_ONLY 3647
#define IDS_WI_HELP 903
#define IDS_WI_AS3_NOTE 3961
