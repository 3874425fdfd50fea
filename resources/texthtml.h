// "Text/Html Settings": how a content pane formats its text.
#pragma once
#define IDD_TEXT_HTML_SETTINGS 4644
#define IDC_THS_TEXT_COLOR 1933
#define IDC_THS_BACK_COLOR 1934
#define IDC_THS_SIZE 1172
#define IDC_THS_WORD_WRAP 1928
#define IDC_THS_IGNORE_CR 1929
#define IDC_THS_OPTIONS 30071
