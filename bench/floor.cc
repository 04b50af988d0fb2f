// The least an inspect call must do: read stdin, load ONNX Runtime from the
// executable's directory, create the environment, create a session from the
// embedded model bytes, score the text once and release everything. Used only
// as the yardstick of the benchmarks; prints one line so that its output
// costs what the product's does.
#include <onnxruntime_c_api.h>
#include <unistd.h>

#include <cstdio>
#include <string>

#include "detection_lanes/classifier.h"
#include "detection_lanes/onnx_runtime.h"

namespace {

// Drops every log message, so the environment created below at the verbose level writes nothing to
// the terminal.
void ORT_API_CALL discard_log(void*, OrtLoggingLevel, const char*, const char*, const char*,
                              const char*) {}

// Reads in 64 KiB chunks until read returns 0 at end of input or a negative value on error. An
// error ends the loop quietly and keeps the bytes read so far, so empty or broken input still goes
// on to be scored.
std::string read_all_stdin() {
  std::string text;
  char buffer[1 << 16];
  for (;;) {
    const ssize_t n = read(STDIN_FILENO, buffer, sizeof buffer);
    if (n <= 0) break;
    text.append(buffer, static_cast<std::size_t>(n));
  }
  return text;
}

// A null status means success. Any other status is released here, so each caller only tests the
// bool and never holds a status.
bool ok(const OrtApi& api, OrtStatus* status) {
  if (status == nullptr) return true;
  api.ReleaseStatus(status);
  return false;
}

}  // namespace

int main() {
  const std::string text = read_all_stdin();
  const OrtApi* api_table = onnx_runtime_api();
  // A null table means the runtime could not be loaded, and the run stops with status 1 before any
  // object exists.
  if (api_table == nullptr) return 1;
  const OrtApi& api = *api_table;

  OrtEnv* env = nullptr;
  if (!ok(api, api.CreateEnvWithCustomLogger(discard_log, nullptr, ORT_LOGGING_LEVEL_VERBOSE,
                                             "default", &env))) {
    return 1;
  }
  OrtSessionOptions* options = nullptr;
  if (!ok(api, api.CreateSessionOptions(&options))) return 1;
  OrtSession* session = nullptr;
  // The session is built from the embedded model bytes. The options are released straight after,
  // whichever way creation went, because the session is the only thing that needed them.
  const bool created = ok(api, api.CreateSessionFromArray(env, CLASSIFIER_MODEL.data(),
                                                          CLASSIFIER_MODEL.size(), options,
                                                          &session));
  api.ReleaseSessionOptions(options);
  if (!created) return 1;

  OrtAllocator* allocator = nullptr;
  if (!ok(api, api.GetAllocatorWithDefaultOptions(&allocator))) return 1;
  OrtValue* input = nullptr;
  // Shape {1, 1} makes one batch row holding one string, so the whole text is a single element.
  const int64_t shape[] = {1, 1};
  if (!ok(api, api.CreateTensorAsOrtValue(allocator, shape, 2, ONNX_TENSOR_ELEMENT_DATA_TYPE_STRING,
                                          &input))) {
    return 1;
  }
  // The pointer from text.c_str() stays valid because text lives until main returns.
  // FillStringTensor runs before Run reads the tensor.
  const char* elements[] = {text.c_str()};
  if (!ok(api, api.FillStringTensor(input, elements, 1))) return 1;

  const char* input_names[] = {"text"};
  const char* output_names[] = {"label", "probabilities"};
  OrtValue* outputs[2] = {nullptr, nullptr};
  const OrtValue* inputs[] = {input};
  // The model gets one input named "text" and is asked for two outputs. Only the second output,
  // "probabilities", is read below.
  const bool ran = ok(api, api.Run(session, nullptr, input_names, inputs, 1, output_names, 2, outputs));
  // The input tensor is released as soon as Run returns, whether it succeeded or failed.
  api.ReleaseValue(input);
  float first = 0.0f;
  if (ran) {
    void* data = nullptr;
    // Takes the first float of the probabilities tensor. It stays 0 when Run failed or no data
    // came back.
    if (ok(api, api.GetTensorMutableData(outputs[1], &data)) && data != nullptr) {
      first = *static_cast<const float*>(data);
    }
  }
  // Entries Run never filled are still null and are skipped.
  for (OrtValue* value : outputs) {
    if (value != nullptr) api.ReleaseValue(value);
  }
  api.ReleaseSession(session);
  api.ReleaseEnv(env);
  // Prints one line, such as {"floor":true,"p0":0.93}, where %g gives the shortest form of the
  // first probability.
  std::printf("{\"floor\":%s,\"p0\":%g}\n", ran ? "true" : "false", static_cast<double>(first));
  return ran ? 0 : 1;
}
