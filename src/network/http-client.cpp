#include "http-client.h"

namespace tc {

bool isSuccess(int status) {
    return status >= 200 && status <= 299;
}

} // namespace tc
