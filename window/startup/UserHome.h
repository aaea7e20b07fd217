// Where HOME is unset or empty, as under some service managers or `env -i`, Qt takes the root of
// the filesystem for the user's home: the save dialog would open there and Qt's own dialogs, like
// this program, would keep their settings there. The home the password database gives the user
// stands in for it; where there is none either, settings are kept nowhere.
#pragma once

// Before any other thread starts: it may set HOME.
void FindUserHome();
