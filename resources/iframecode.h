// "Create Iframe Tag for Web Page", its HTML5 form and the address they ask for.
#pragma once
#define IDD_IFRAME_CODE 4879
#define IDD_SWF_URL 4881
#define IDD_IFRAME_CODE_HTML5 4901
#define IDC_IF_CENTERED 30241
#define IDC_IF_RESPONSIVE_HTML5 30242
#define IDC_IF_URL 1333
#define IDC_IF_EDIT_URL 1180
#define IDC_IF_IFRAME_ONLY 1757
#define IDC_IF_FULL_EXAMPLE 1758
#define IDC_IF_RESPONSIVE 1300
#define IDC_IF_CODE 1613
#define IDC_IF_COPY 1768
#define IDC_IF_TEST 30219
#define IDC_IF_HELP 1674
#define IDC_IF_DEFAULT 1182
#define IDC_SU_URL 1978
#define IDC_SU_WIDTH 1444
#define IDC_SU_HEIGHT 1445
