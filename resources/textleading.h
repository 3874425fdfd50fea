// The line spacing of dynamic and input text fields.
#pragma once
#define IDD_TEXT_FIELD_LEADING 4632
#define IDC_TEXT_FIELD_LEADING 1909
