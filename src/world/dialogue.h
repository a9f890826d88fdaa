// The dialogue tables of the newspapers and notices.
#pragma once

void kaiwadata_load();
