// The script editor: a script typed, checked with the script compiler.
#pragma once
#define IDD_SCRIPT_EDITOR 445
#define IDC_SCRIPT_TEXT 1356
#define IDC_SCRIPT_TEST 1353
#define IDC_SCRIPT_STATUS 1784
#define IDC_SCRIPT_DIALECT 30035
#define IDS_SCRIPT_ERRORS_FOUND 3196
