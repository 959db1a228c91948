#pragma once

class QString;

namespace radovezu::toolkit {
class Label;
}

namespace radovezu::shell {

class DesktopServices;

// Turns a label into a link: sized to its text, the address as its text, blue and
// underlined; a click opens the label's text with the desktop's default handler.
void makeLinkLabel(toolkit::Label *label, const char *address, DesktopServices &desktop);

} // namespace radovezu::shell
