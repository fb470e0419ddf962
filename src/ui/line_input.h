#pragma once
// The key prompt, the yes/no question and the two line editors through which the
// user types everything.
#include <string>
#include <string_view>

#include "devices/devices.h"

namespace zg {

// Shows "Press Any Key To Continue" centred on the row and waits for any key.
void WaitForKey(Devices& devices, int row);

// Asks until the answer is Y or N in either case; true for Y.
bool AskYesNo(Devices& devices, std::string_view prompt, int row);

// The characters the text editor takes: blank, full stop and the codes 48 to 122.
// Every other key is ignored and not shown.
bool AcceptedByLineInput(unsigned char ch);

// The text editor: the keys AcceptedByLineInput takes, Backspace and Enter.
std::string LineInput(Devices& devices, int maximumLength);

// The place editor: the text editor's keys with the comma and the minus sign,
// for "Ulm, DE" and "-33.87,151.21".
std::string PlaceInput(Devices& devices, int maximumLength);

// The digits-only editor.
std::string DigitInput(Devices& devices, int maximumLength);

}  // namespace zg
