/*
 * Sorts an errno value into one of five short phrases for the player; a code not listed, zero
 * included, gets the general last one.
 */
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
      return "the album folder is locked";
    case ENOENT:
    case ENOTDIR:
    case EEXIST:
    case ELOOP:
    case ENAMETOOLONG:
      return "the album folder is missing";
    default:
      return "the disk could not write it";
  }
}

}  // namespace plat
