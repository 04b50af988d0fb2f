#include "detection_lanes/onnx_runtime.h"

#include <dlfcn.h>
#include <unistd.h>

#include <optional>
#include <string>

namespace {

// The version whose functions the classifier uses; newer libraries still
// serve it.
constexpr uint32_t API_VERSION = 24;

constexpr char LIBRARY_NAME[] = "libonnxruntime.so.1";

// The directory of the running executable, with a trailing "/"; nothing when
// the kernel cannot tell.
std::optional<std::string> executable_directory() {
  std::string path(256, '\0');
  for (;;) {
    const ssize_t length = readlink("/proc/self/exe", path.data(), path.size());
    if (length < 0) return std::nullopt;
    if (static_cast<std::size_t>(length) < path.size()) {
      path.resize(static_cast<std::size_t>(length));
      break;
    }
    // The link may have been cut short: try again with room to spare.
    path.resize(path.size() * 2);
  }
  const std::size_t slash = path.rfind('/');
  if (slash == std::string::npos) return std::nullopt;
  path.resize(slash + 1);
  return path;
}

const OrtApi* load_api() {
  const std::optional<std::string> directory = executable_directory();
  if (!directory) return nullptr;
  const std::string library = *directory + LIBRARY_NAME;
  // An absolute path keeps dlopen from searching anywhere else. The handle is
  // never closed: the function table must stay valid until the process ends.
  void* handle = dlopen(library.c_str(), RTLD_NOW | RTLD_LOCAL);
  if (handle == nullptr) return nullptr;
  using GetApiBase = const OrtApiBase* (*)();
  const auto get_api_base = reinterpret_cast<GetApiBase>(dlsym(handle, "OrtGetApiBase"));
  if (get_api_base == nullptr) return nullptr;
  const OrtApiBase* base = get_api_base();
  if (base == nullptr || base->GetApi == nullptr) return nullptr;
  return base->GetApi(API_VERSION);
}

}  // namespace

const OrtApi* onnx_runtime_api() {
  // A function-local static is initialised once, even with several threads
  // asking at the same time. A failed load is not retried: the library
  // beside the executable does not change while it runs.
  static const OrtApi* const API = [] {
    try {
      return load_api();
    } catch (...) {
      return static_cast<const OrtApi*>(nullptr);
    }
  }();
  return API;
}
