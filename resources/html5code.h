// The code to paste an HTML5 animation into a page of the user's own.
#pragma once
#define IDD_HTML5_CODE 4778
#define IDC_HC_CODE 1613
#define IDC_HC_COPY_CODE 1768
#define IDC_HC_OPTIONS 1746
#define IDC_HC_UPLOAD_LIST 30049
#define IDC_HC_COPY_LIST 30050
#define IDC_HC_BASE_FOLDER 30157
#define IDC_HC_BROWSE 1334
#define IDC_HC_HELP 1674
#define IDC_HC_HIDDEN_DEFAULT 1182
#define IDS_HC_SLIDESHOW_HELP 6279
