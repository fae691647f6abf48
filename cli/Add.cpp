// placeholder
#include "cli/Commands.h"
namespace velmarot::cli {
int Add(const AddRequest&) { return Unusable; }
}
