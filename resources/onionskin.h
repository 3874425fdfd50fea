// The onion-skinning settings: on or off and the key frames drawn faded
// before and after the current one.
#pragma once
#define IDD_ONION_SKINNING 355
#define IDC_ONION_ON 1251
#define IDC_ONION_BEFORE 1252
#define IDC_ONION_AFTER 1253
#define IDC_ONION_BEFORE_SPIN 1254
#define IDC_ONION_AFTER_SPIN 1255
