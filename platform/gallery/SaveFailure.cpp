#include "platform/gallery/SaveFailure.h"

#include <cerrno>

namespace plat {

std::string SaveFailureInPlainWords(int errorNumber) {
  switch (errorNumber) {
    case ENOSPC:
    case EDQUOT:
      return "the disk is full";
    case EROFS:
      return "the disk is read-only";
    case EACCES:
    case EPERM:
      return "the game may not write to the album folder";
    case ENOENT:
    case ENOTDIR:
    case EEXIST:
    case ELOOP:
    case ENAMETOOLONG:
      return "the album folder cannot be made";
    default:
      return "the disk could not write it";
  }
}

}  // namespace plat
