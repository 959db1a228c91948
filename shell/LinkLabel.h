#pragma once

class QString;

namespace radovezu::toolkit {
class Label;
}

namespace radovezu::shell {

class Platform;

// Turns a label into a link: sized to its text, the address as its text, blue and
// underlined; a click opens the label's text with the desktop's default handler.
void makeLinkLabel(toolkit::Label *label, const char *address, Platform &platform);

} // namespace radovezu::shell
