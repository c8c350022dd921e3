/*
 * Numbers of the bare dialog's resource template and two controls.
 */
#pragma once

#define IDD_BARE_DIALOG 100
#define IDC_BARE_EDIT 1001
#define IDC_BARE_COMBO 1002
