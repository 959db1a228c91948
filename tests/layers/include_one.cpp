// Compiled once per layer boundary with HEADER set to a header the layer must not see.
#include HEADER
