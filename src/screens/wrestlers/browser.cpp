#include "screens/wrestlers/browser.h"

int rikisi_browser_input(const BrowserParts& /*parts*/, void (*/*draw*/)()) { return 0; }
