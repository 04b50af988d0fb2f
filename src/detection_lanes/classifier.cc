#include "detection_lanes/classifier.h"

#include <onnxruntime_c_api.h>

#ifdef __GLIBCXX__
#include <cxxabi.h>
#endif

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <cstdlib>
#include <functional>
#include <limits>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "detection_lanes/classifier_testing.h"
#include "detection_lanes/onnx_runtime.h"

extern const unsigned char CLASSIFIER_MODEL_BYTES[];
extern const std::size_t CLASSIFIER_MODEL_BYTES_SIZE;

const std::span<const unsigned char> CLASSIFIER_MODEL(CLASSIFIER_MODEL_BYTES,
                                                      CLASSIFIER_MODEL_BYTES_SIZE);

namespace {

// The double nearest to 0.8. No 32-bit float lies between it and the float
// nearest to 0.8, so a stored 0.8f passes.
constexpr double HIT_THRESHOLD = 0.8;

constexpr char PROBABILITIES_OUTPUT[] = "probabilities";

using ProbabilitiesSink = std::function<void(std::span<const float>)>;

// ---- The inference lock ---------------------------------------------------

// A mutex with a mark that says a holder left abnormally: whatever it was
// doing with ONNX Runtime may be half done, so nobody uses it again.
struct PoisonableLock {
  std::mutex mutex;
  std::atomic<bool> poisoned{false};
};

PoisonableLock& inference_lock() {
  // Made once, thread-safely, and never destroyed, so that a classification
  // still running on another thread while the process exits finds it intact.
  static PoisonableLock* const ONNX_INFERENCE_LOCK = new PoisonableLock;
  return *ONNX_INFERENCE_LOCK;
}

// Holds the inference lock for one scope. Leaving the scope any other way
// than after left_normally() (an exception, a thread's forced unwinding)
// poisons the lock for the rest of the process.
class InferenceLockHolder {
 public:
  // Throws std::system_error when the system refuses the lock; the lock is
  // then neither held nor poisoned.
  explicit InferenceLockHolder(PoisonableLock& lock) : lock_(lock) { lock_.mutex.lock(); }
  InferenceLockHolder(const InferenceLockHolder&) = delete;
  InferenceLockHolder& operator=(const InferenceLockHolder&) = delete;
  ~InferenceLockHolder() {
    if (!left_normally_) lock_.poisoned.store(true);
    lock_.mutex.unlock();
  }

  bool poisoned() const { return lock_.poisoned.load(); }
  void left_normally() { left_normally_ = true; }

 private:
  PoisonableLock& lock_;
  bool left_normally_ = false;
};

// ---- ONNX Runtime handles ---------------------------------------------------

// True when `status` reports success. A failure's code and message are read
// and dropped: ONNX Runtime's complaints are never shown.
[[nodiscard]] bool succeeded(const OrtApi& api, OrtStatus* status) {
  if (status == nullptr) return true;
  [[maybe_unused]] const OrtErrorCode code = api.GetErrorCode(status);
  [[maybe_unused]] const char* message = api.GetErrorMessage(status);
  api.ReleaseStatus(status);
  return false;
}

// Releases one ONNX Runtime object through the function table member
// `Release`.
template <typename T, auto Release>
struct Releaser {
  const OrtApi* api;
  void operator()(T* object) const { (api->*Release)(object); }
};

template <typename T, auto Release>
using OrtHandle = std::unique_ptr<T, Releaser<T, Release>>;

using SessionOptionsHandle = OrtHandle<OrtSessionOptions, &OrtApi::ReleaseSessionOptions>;
using SessionHandle = OrtHandle<OrtSession, &OrtApi::ReleaseSession>;
using TypeInfoHandle = OrtHandle<OrtTypeInfo, &OrtApi::ReleaseTypeInfo>;
using ValueHandle = OrtHandle<OrtValue, &OrtApi::ReleaseValue>;

// A string allocated by ONNX Runtime, freed with the allocator that made it.
struct AllocatorFreer {
  const OrtApi* api;
  OrtAllocator* allocator;
  void operator()(char* text) const {
    // Freeing a name cannot be told to fail in any useful way.
    static_cast<void>(succeeded(*api, api->AllocatorFree(allocator, text)));
  }
};

// The outputs of one Run, released in session order ("label" before
// "probabilities") when the holder goes.
class OutputValues {
 public:
  OutputValues(const OrtApi& api, std::size_t count) : api_(api), values_(count, nullptr) {}
  OutputValues(const OutputValues&) = delete;
  OutputValues& operator=(const OutputValues&) = delete;
  ~OutputValues() {
    for (OrtValue* value : values_) {
      if (value != nullptr) api_.ReleaseValue(value);
    }
  }

  OrtValue** data() { return values_.data(); }
  OrtValue* at(std::size_t index) const { return values_[index]; }

 private:
  const OrtApi& api_;
  std::vector<OrtValue*> values_;
};

// ---- The environment slot ---------------------------------------------------

// ONNX Runtime's own log messages, at every level, end here.
void ORT_API_CALL discard_log(void*, OrtLoggingLevel, const char*, const char*, const char*,
                              const char*) {}

// One environment for the whole process, shared by reference count: the slot
// holds one reference and every live session one more.
struct EnvironmentSlot {
  std::mutex mutex;
  std::shared_ptr<OrtEnv> env;
  bool exit_handler_registered = false;
  bool closed = false;  // the exit handler has run: no new environment
};

EnvironmentSlot& environment_slot() {
  // Never destroyed: the exit handler may run after static destructors.
  static EnvironmentSlot* const SLOT = new EnvironmentSlot;
  return *SLOT;
}

void release_environment_at_exit() {
  // Declared before the guard, so the slot's reference is dropped (and
  // ReleaseEnv runs, if no session still holds one) outside the slot's lock.
  std::shared_ptr<OrtEnv> last;
  try {
    EnvironmentSlot& slot = environment_slot();
    const std::lock_guard guard(slot.mutex);
    last = std::move(slot.env);
    slot.closed = true;
  } catch (...) {
    // Leaving the environment to the operating system is the only choice
    // left when even the lock fails; an exit handler must not throw.
  }
}

// A reference to the process's environment, made on first use; nullptr when
// ONNX Runtime will not make one.
std::shared_ptr<OrtEnv> acquire_environment(const OrtApi& api) {
  EnvironmentSlot& slot = environment_slot();
  const std::lock_guard guard(slot.mutex);
  if (slot.env) return slot.env;
  if (slot.closed) return nullptr;

  OrtEnv* raw = nullptr;
  const bool created =
      succeeded(api, api.CreateEnvWithCustomLogger(discard_log, nullptr, ORT_LOGGING_LEVEL_VERBOSE,
                                                   "default", &raw));
  if (raw == nullptr) return nullptr;
  std::shared_ptr<OrtEnv> env(raw, Releaser<OrtEnv, &OrtApi::ReleaseEnv>{&api});
  if (!created) return nullptr;
  if (!succeeded(api, api.EnableTelemetryEvents(env.get()))) return nullptr;

  if (!slot.exit_handler_registered) {
    // Without a handler nobody would release a stored environment at exit;
    // then this classification keeps the only reference and the next one
    // tries again.
    if (std::atexit(release_environment_at_exit) != 0) return env;
    slot.exit_handler_registered = true;
  }
  slot.env = env;
  return env;
}

// ---- One classification -----------------------------------------------------

// One name and its type information, read from the session in the order the
// lane relies on: the name first, then the type.
bool read_name_and_type(const OrtApi& api, const OrtSession* session, OrtAllocator* allocator,
                        std::size_t index, bool input, std::string& name) {
  char* raw_name = nullptr;
  OrtStatus* status = input ? api.SessionGetInputName(session, index, allocator, &raw_name)
                            : api.SessionGetOutputName(session, index, allocator, &raw_name);
  const std::unique_ptr<char, AllocatorFreer> owned_name(raw_name, {&api, allocator});
  if (!succeeded(api, status) || owned_name == nullptr) return false;
  name = owned_name.get();

  OrtTypeInfo* raw_type = nullptr;
  status = input ? api.SessionGetInputTypeInfo(session, index, &raw_type)
                 : api.SessionGetOutputTypeInfo(session, index, &raw_type);
  const TypeInfoHandle type(raw_type, {&api});
  return succeeded(api, status) && type != nullptr;
}

// The number of floats in `value` when it is a CPU-readable tensor of 32-bit
// floats; nothing otherwise.
std::optional<std::size_t> float_tensor_size(const OrtApi& api, const OrtValue* value) {
  OrtTypeInfo* raw_type = nullptr;
  const bool typed = succeeded(api, api.GetTypeInfo(value, &raw_type));
  const TypeInfoHandle type(raw_type, {&api});
  if (!typed || type == nullptr) return std::nullopt;

  int is_tensor = 0;
  if (!succeeded(api, api.IsTensor(value, &is_tensor)) || is_tensor == 0) return std::nullopt;

  const OrtMemoryInfo* memory = nullptr;
  if (!succeeded(api, api.GetTensorMemoryInfo(value, &memory)) || memory == nullptr) {
    return std::nullopt;
  }
  OrtMemoryInfoDeviceType device = OrtMemoryInfoDeviceType_GPU;
  api.MemoryInfoGetDeviceType(memory, &device);
  if (device != OrtMemoryInfoDeviceType_CPU) return std::nullopt;

  const OrtTensorTypeAndShapeInfo* tensor = nullptr;
  if (!succeeded(api, api.CastTypeInfoToTensorInfo(type.get(), &tensor)) || tensor == nullptr) {
    return std::nullopt;
  }
  ONNXTensorElementDataType element = ONNX_TENSOR_ELEMENT_DATA_TYPE_UNDEFINED;
  if (!succeeded(api, api.GetTensorElementType(tensor, &element)) ||
      element != ONNX_TENSOR_ELEMENT_DATA_TYPE_FLOAT) {
    return std::nullopt;
  }
  std::size_t rank = 0;
  if (!succeeded(api, api.GetDimensionsCount(tensor, &rank))) return std::nullopt;
  std::vector<int64_t> dimensions(rank);
  if (!succeeded(api, api.GetDimensions(tensor, dimensions.data(), rank))) return std::nullopt;

  std::size_t count = 1;
  for (const int64_t dimension : dimensions) {
    // A symbolic (negative) dimension has no place in a computed output.
    if (dimension < 0) return std::nullopt;
    const auto size = static_cast<std::uint64_t>(dimension);
    if (size != 0 && count > std::numeric_limits<std::size_t>::max() / size) return std::nullopt;
    count *= static_cast<std::size_t>(size);
  }
  return count;
}

// Everything that happens while the inference lock is held. The objects are
// declared in the reverse of their release order: outputs, text copy,
// session, then this call's reference to the environment.
bool score_locked(std::span<const unsigned char> model, std::string_view text,
                  const ProbabilitiesSink& take) {
  const OrtApi* const api_table = onnx_runtime_api();
  if (api_table == nullptr) return false;
  const OrtApi& api = *api_table;

  const std::shared_ptr<OrtEnv> env = acquire_environment(api);
  if (env == nullptr) return false;

  SessionHandle session(nullptr, {&api});
  {
    OrtSessionOptions* raw_options = nullptr;
    const bool made = succeeded(api, api.CreateSessionOptions(&raw_options));
    SessionOptionsHandle options(raw_options, {&api});
    if (!made || options == nullptr) return false;
    // Without this setting ONNX Runtime still settles on the CPU, so its
    // failure costs nothing.
    static_cast<void>(
        succeeded(api, api.SessionOptionsSetEpSelectionPolicy(
                           options.get(), OrtExecutionProviderDevicePolicy_MAX_EFFICIENCY)));
    OrtSession* raw_session = nullptr;
    const bool created =
        succeeded(api, api.CreateSessionFromArray(env.get(), model.data(), model.size(),
                                                  options.get(), &raw_session));
    session.reset(raw_session);
    options.reset();
    if (!created || session == nullptr) return false;
  }

  OrtAllocator* allocator = nullptr;
  if (!succeeded(api, api.GetAllocatorWithDefaultOptions(&allocator)) || allocator == nullptr) {
    return false;
  }
  const OrtMemoryInfo* allocator_info = nullptr;
  if (!succeeded(api, api.AllocatorGetInfo(allocator, &allocator_info))) return false;

  std::size_t input_count = 0;
  std::size_t output_count = 0;
  if (!succeeded(api, api.SessionGetInputCount(session.get(), &input_count)) ||
      !succeeded(api, api.SessionGetOutputCount(session.get(), &output_count))) {
    return false;
  }
  std::vector<std::string> input_names(input_count);
  for (std::size_t i = 0; i < input_count; ++i) {
    if (!read_name_and_type(api, session.get(), allocator, i, true, input_names[i])) return false;
  }
  std::vector<std::string> output_names(output_count);
  for (std::size_t i = 0; i < output_count; ++i) {
    if (!read_name_and_type(api, session.get(), allocator, i, false, output_names[i])) return false;
  }
  if (input_names.empty()) return false;

  const std::string text_copy(text);  // NUL-terminated through c_str()
  OrtValue* raw_input = nullptr;
  const int64_t shape[] = {1, 1};
  const bool made_input =
      succeeded(api, api.CreateTensorAsOrtValue(allocator, shape, std::size(shape),
                                                ONNX_TENSOR_ELEMENT_DATA_TYPE_STRING, &raw_input));
  ValueHandle input(raw_input, {&api});
  if (!made_input || input == nullptr) return false;
  // ONNX Runtime reads the element as a C string: a NUL would cut the text
  // short and score something else than what was given.
  if (text.find('\0') != std::string_view::npos) return false;
  const char* const elements[] = {text_copy.c_str()};
  if (!succeeded(api, api.FillStringTensor(input.get(), elements, std::size(elements)))) {
    return false;
  }

  std::vector<const char*> output_name_pointers;
  output_name_pointers.reserve(output_count);
  for (const std::string& name : output_names) output_name_pointers.push_back(name.c_str());
  const char* const run_input_names[] = {input_names.front().c_str()};
  const OrtValue* const run_inputs[] = {input.get()};
  OutputValues outputs(api, output_count);
  const bool ran =
      succeeded(api, api.Run(session.get(), nullptr, run_input_names, run_inputs, 1,
                             output_name_pointers.data(), output_count, outputs.data()));
  input.reset();
  if (!ran) return false;

  const auto found = std::find(output_names.begin(), output_names.end(), PROBABILITIES_OUTPUT);
  if (found == output_names.end()) return false;
  OrtValue* const probabilities =
      outputs.at(static_cast<std::size_t>(found - output_names.begin()));
  if (probabilities == nullptr) return false;
  const std::optional<std::size_t> count = float_tensor_size(api, probabilities);
  if (!count) return false;
  void* data = nullptr;
  if (!succeeded(api, api.GetTensorMutableData(probabilities, &data))) return false;
  if (data == nullptr && *count != 0) return false;
  take(std::span<const float>(static_cast<const float*>(data), *count));
  return true;
}

}  // namespace

bool score_with_model(std::span<const unsigned char> model, std::string_view text,
                      const ProbabilitiesSink& take) {
  try {
    InferenceLockHolder holder(inference_lock());
    if (holder.poisoned()) {
      holder.left_normally();
      return false;
    }
    const bool scored = score_locked(model, text, take);
    holder.left_normally();
    return scored;
#ifdef __GLIBCXX__
  } catch (const abi::__forced_unwind&) {
    // A cancelled thread must finish unwinding; the lock is poisoned already.
    throw;
#endif
  } catch (...) {
    // A refused lock, a failed allocation or anything else: no hits. When it
    // happened while the lock was held, the holder has poisoned it.
    return false;
  }
}

std::vector<ClassifierHit> run_classifier(std::string_view text) {
  std::vector<ClassifierHit> hits;
  const bool scored =
      score_with_model(CLASSIFIER_MODEL, text,
                       [&hits](std::span<const float> values) { hits = classifier_hits(values); });
  if (!scored) return {};
  return hits;
}

std::vector<ClassifierHit> classifier_hits(std::span<const float> probabilities) {
  std::vector<ClassifierHit> hits;
  const std::size_t columns = std::min(probabilities.size(), CATEGORY_COUNT);
  for (std::size_t column = 0; column < columns; ++column) {
    const double probability = static_cast<double>(probabilities[column]);
    // A NaN fails every comparison, so it is never a hit.
    if (probability >= HIT_THRESHOLD) {
      hits.push_back({static_cast<Category>(column), probability});
    }
  }
  return hits;
}
