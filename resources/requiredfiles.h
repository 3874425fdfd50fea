// The list of files to upload after an HTML5 export.
#pragma once
#define IDD_REQUIRED_FILES 4808
#define IDC_RF_LIST 30049
#define IDC_RF_COPY 30050
#define IDC_RF_HELP 1674
#define IDC_RF_DEFAULT 1182
#define IDS_RF_HELP_PAGE 6198
#define IDS_RF_HELP_TIP 37010
