#pragma once

// Marks an English text that the windows show in the user's language, for the catalogue
// tools, which take it as they take QT_TRANSLATE_NOOP. The model keeps the English; the
// window that shows the text looks it up in the catalogue under the context given.
#define RADOVEZU_TRANSLATABLE(context, text) text
