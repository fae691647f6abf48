// The desktop's own way of opening an address, through the face.
#include "toolkit/Browser.h"

#include "toolkit/Peer.h"

namespace velmarot {

void OpenWebAddress(const std::string& address)
{
    face::OpenWebAddress(address);
}

}  // namespace velmarot
