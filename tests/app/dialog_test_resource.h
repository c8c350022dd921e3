/*
 * Resource ids for a test dialog with a name control and a flag control.
 */
#pragma once

#define IDD_TEST_DIALOG 300
#define IDC_TEST_NAME 1001
#define IDC_TEST_FLAG 1002
