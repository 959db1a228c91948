#pragma once

namespace radovezu::toolkit {

// Gives assistive technology the program's own account of its controls: text boxes that
// give their whole text and take text as typed, the cursor scroll bars as sliders that
// report what they stand for, links that can be pressed, windows of text that read as one
// document, and the windows' announcements. Call once the application exists, so that
// these are asked first.
void installAccessibility();

} // namespace radovezu::toolkit
