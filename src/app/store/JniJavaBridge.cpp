/*
 * Implements JavaBridge over JNI. Java objects are kept as global references in _held, and callers
 * see just their numeric ids. An outgoing call packs its arguments into a Java array, has a Java
 * helper turn them into a runnable and posts that with runOnUiThread. Incoming messages arrive in
 * SendGameMessage on a Java thread and are posted to one receiver guarded by a mutex. Failed
 * clears Java exceptions between steps, since JNI permits very few calls while one is pending.
 */
#include "app/store/JniJavaBridge.h"

#ifdef RELICYARD_JNI_BRIDGE

#include <mutex>

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/platform/Messages.h"

namespace {

// Where GameMessages.send posts; shared by every bridge, read from any Java thread.
struct MessageReceiver {
  // Guards target, which SetMessageReceiver may replace while a Java thread is reading it.
  std::mutex lock;
  engine::Ref<engine::Object> target;
};

MessageReceiver& TheReceiver() {
  static MessageReceiver receiver;
  return receiver;
}

// JNI wants slashes in class names: "java.lang.Object" becomes "java/lang/Object".
std::string JniName(const std::string& dottedName) {
  std::string name = dottedName;
  for (char& c : name) {
    if (c == '.') c = '/';
  }
  return name;
}

// Needed because JNI's own UTF-8 functions use a modified form that encodes zero and characters
// above 0xFFFF differently. Malformed input becomes U+FFFD and does not stop the conversion.
std::u16string Utf16FromUtf8(const std::string& text) {
  std::u16string result;
  // Enough for any input: no sequence yields more units than it has bytes, as four bytes give at
  // most two units.
  result.reserve(text.size());
  size_t i = 0;
  while (i < text.size()) {
    unsigned char lead = static_cast<unsigned char>(text[i]);
    char32_t code = 0xFFFD;
    // The high bits of the lead byte give the sequence length: 0xxxxxxx is 1, 110xxxxx is 2,
    // 1110xxxx is 3 and 11110xxx is 4. A continuation byte in lead position, such as 0x80, gives
    // 0.
    size_t length = lead < 0x80           ? 1
                    : (lead >> 5) == 0x6  ? 2
                    : (lead >> 4) == 0xE  ? 3
                    : (lead >> 3) == 0x1E ? 4
                                          : 0;
    if (length == 0 || i + length > text.size()) {
      ++i;  // a stray or cut-off byte stands for one replacement character
    } else {
      // The mask keeps the lead's payload bits. For E2 82 AC the length is 3 and the mask 0x0F,
      // leaving 2; the next bytes make it 0x82 and then 0x20AC.
      code = length == 1 ? lead : lead & (0x7F >> length);
      bool valid = true;
      for (size_t k = 1; k < length; ++k) {
        unsigned char next = static_cast<unsigned char>(text[i + k]);
        if ((next & 0xC0) != 0x80) valid = false;
        code = (code << 6) | (next & 0x3F);
      }
      if (!valid || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) code = 0xFFFD;
      // After a bad continuation byte just the lead is skipped, so good text behind it survives:
      // E2 41 42 gives U+FFFD, then "AB".
      i += valid ? length : 1;
    }
    if (code >= 0x10000) {
      // Characters above 0xFFFF need a surrogate pair: 0x1F600 leaves 0xF600, whose upper ten bits
      // give 0xD83D and lower ten 0xDE00.
      code -= 0x10000;
      result.push_back(static_cast<char16_t>(0xD800 + (code >> 10)));
      result.push_back(static_cast<char16_t>(0xDC00 + (code & 0x3FF)));
    } else {
      result.push_back(static_cast<char16_t>(code));
    }
  }
  return result;
}

// Writes the shortest form for the value: 0x20AC falls in the three-byte branch and becomes E2 82
// AC. The caller has already replaced lone surrogates.
void AppendUtf8(std::string& out, char32_t code) {
  if (code < 0x80) {
    out.push_back(static_cast<char>(code));
  } else if (code < 0x800) {
    out.push_back(static_cast<char>(0xC0 | (code >> 6)));
    out.push_back(static_cast<char>(0x80 | (code & 0x3F)));
  } else if (code < 0x10000) {
    out.push_back(static_cast<char>(0xE0 | (code >> 12)));
    out.push_back(static_cast<char>(0x80 | ((code >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (code & 0x3F)));
  } else {
    out.push_back(static_cast<char>(0xF0 | (code >> 18)));
    out.push_back(static_cast<char>(0x80 | ((code >> 12) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | ((code >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (code & 0x3F)));
  }
}

// A null Java string is read as an empty text.
std::string Utf8FromJava(JNIEnv* env, jstring text) {
  std::string result;
  if (!text) return result;
  jsize length = env->GetStringLength(text);
  const jchar* units = env->GetStringChars(text, nullptr);
  if (!units) return result;
  for (jsize i = 0; i < length; ++i) {
    char32_t code = units[i];
    if (code >= 0xD800 && code <= 0xDBFF && i + 1 < length && units[i + 1] >= 0xDC00 &&
        units[i + 1] <= 0xDFFF) {
      // Rebuilds one character from its pair: 0xD83D and 0xDE00 give 0x10000 + 0xF400 + 0x200 =
      // 0x1F600. The extra step of i skips the second half.
      code = 0x10000 + ((code - 0xD800) << 10) + (units[i + 1] - 0xDC00);
      ++i;
    } else if (code >= 0xD800 && code <= 0xDFFF) {
      code = 0xFFFD;
    }
    AppendUtf8(result, code);
  }
  // GetStringChars may have pinned or copied the characters, so each successful call needs this
  // release.
  env->ReleaseStringChars(text, units);
  return result;
}

// Returns a local reference, which the LocalFrame of the calling method frees.
jstring JavaString(JNIEnv* env, const std::string& text) {
  std::u16string units = Utf16FromUtf8(text);
  return env->NewString(reinterpret_cast<const jchar*>(units.data()),
                        static_cast<jsize>(units.size()));
}

// Runs on whichever Java thread called send. The target is copied under the lock and posted after
// it is let go, so the mutex is not held during Post.
void JNICALL SendGameMessage(JNIEnv* env, jclass, jstring name, jstring text) {
  std::string messageName = Utf8FromJava(env, name);
  std::string messageText = Utf8FromJava(env, text);
  engine::Ref<engine::Object> target;
  {
    std::lock_guard<std::mutex> lock(TheReceiver().lock);
    target = TheReceiver().target;
  }
  // Handed over on the main thread; a message with no receiver is reported there.
  engine::Messages::Post(target, messageName, messageText);
}

// Local references made inside one bridge call are given back when it returns.
class LocalFrame {
 public:
  // PushLocalFrame returns 0 on success. The result is remembered because popping after a failed
  // push would remove a frame that belongs to someone else.
  LocalFrame(JNIEnv* env, jint capacity) : _env(env), _pushed(env->PushLocalFrame(capacity) == 0) {}
  ~LocalFrame() {
    if (_pushed) _env->PopLocalFrame(nullptr);
  }
  // A copy would pop the same frame twice.
  LocalFrame(const LocalFrame&) = delete;
  LocalFrame& operator=(const LocalFrame&) = delete;
  bool Pushed() const { return _pushed; }

 private:
  JNIEnv* _env;
  bool _pushed;
};

// FindClass gives a local reference that does not outlast the native call or its frame, so the
// class is kept through a global one. A miss returns null and leaves the Java exception for the
// caller to clear with Failed.
jclass GlobalClass(JNIEnv* env, const char* dottedName) {
  jclass local = env->FindClass(JniName(dottedName).c_str());
  if (!local) return nullptr;
  auto global = static_cast<jclass>(env->NewGlobalRef(local));
  env->DeleteLocalRef(local);
  return global;
}

}  // namespace

JniJavaBridge::JniJavaBridge(JavaVM* vm) : _vm(vm) {
  JNIEnv* env = Env();
  if (!env) {
    engine::Log::Error("JAVA: no Java environment on this thread; the store kits stay silent");
    return;
  }
  _objectClass = GlobalClass(env, "java.lang.Object");
  _integerClass = GlobalClass(env, "java.lang.Integer");
  if (_integerClass) {
    _integerValueOf = env->GetStaticMethodID(_integerClass, "valueOf", "(I)Ljava/lang/Integer;");
  }
  // Packing arguments needs these classes, so without them nothing further is bound, incoming
  // messages included.
  if (Failed(env, "the Java base classes")) return;

  _staticCallClass = GlobalClass(env, kStaticCallClassName);
  if (_staticCallClass) {
    // Describes a static create(Class, String, Object[]) that returns the helper class itself; JNI
    // finds the method just when the whole signature matches.
    std::string signature = "(Ljava/lang/Class;Ljava/lang/String;[Ljava/lang/Object;)L" +
                            JniName(kStaticCallClassName) + ";";
    _createStaticCall = env->GetStaticMethodID(_staticCallClass, "create", signature.c_str());
  }
  if (Failed(env, std::string("the bridge's class ") + kStaticCallClassName) ||
      !_createStaticCall) {
    // The class is of no use without its create method, so it is given back. The message class
    // below is still tried.
    if (_staticCallClass) env->DeleteGlobalRef(_staticCallClass);
    _staticCallClass = nullptr;
  }

  _gameMessagesClass = GlobalClass(env, kGameMessagesClassName);
  if (_gameMessagesClass) {
    // The descriptor means two strings and no result, matching the last two parameters of
    // SendGameMessage; JNI supplies the first two itself.
    JNINativeMethod send{const_cast<char*>("send"),
                         const_cast<char*>("(Ljava/lang/String;Ljava/lang/String;)V"),
                         reinterpret_cast<void*>(&SendGameMessage)};
    env->RegisterNatives(_gameMessagesClass, &send, 1);
  }
  // The result is not needed, but the call is: it clears an exception left by the look-up or the
  // registration.
  Failed(env, std::string("the bridge's class ") + kGameMessagesClassName);
}

JniJavaBridge::~JniJavaBridge() {
  // The receiver is static and outlives this bridge, so it is emptied first, even when no Java
  // environment can be had.
  SetMessageReceiver(nullptr);
  JNIEnv* env = Env();
  if (!env) return;
  if (!_held.empty()) {
    engine::Log::Warning("JAVA: " + std::to_string(_held.size()) +
                         " references were never released; the bridge lets them go");
  }
  for (auto& [id, object] : _held) env->DeleteGlobalRef(object);
  _held.clear();
  for (jclass* own : {&_objectClass, &_integerClass, &_staticCallClass, &_gameMessagesClass}) {
    if (*own) env->DeleteGlobalRef(*own);
    *own = nullptr;
  }
}

// A JNIEnv belongs to one thread, so it is asked for on each use and not stored. A thread unknown
// to the Java machine is attached first; null means that no Java call can be made.
JNIEnv* JniJavaBridge::Env() const {
  if (!_vm) return nullptr;
  JNIEnv* env = nullptr;
  jint state = _vm->GetEnv(reinterpret_cast<void**>(&env), JNI_VERSION_1_6);
  if (state == JNI_EDETACHED) {
#ifdef __ANDROID__
    // Android's JNI header declares this parameter as JNIEnv**, others as void**, hence the two
    // spellings.
    if (_vm->AttachCurrentThread(&env, nullptr) != JNI_OK) return nullptr;
#else
    if (_vm->AttachCurrentThread(reinterpret_cast<void**>(&env), nullptr) != JNI_OK) return nullptr;
#endif
  } else if (state != JNI_OK) {
    return nullptr;
  }
  return env;
}

// True when an exception was pending, which is then logged and cleared. It has to run before the
// next ordinary JNI call, with what naming the step for the log.
bool JniJavaBridge::Failed(JNIEnv* env, const std::string& what) {
  if (!env->ExceptionCheck()) return false;
  env->ExceptionDescribe();  // prints the Java stack trace and clears the exception
  env->ExceptionClear();
  engine::Log::Warning("JAVA: " + what + " failed with a Java exception");
  return true;
}

// Null for an id that is not held, such as a released one. The object still belongs to _held, so
// callers must not delete it.
jobject JniJavaBridge::Resolve(JavaRef ref) const {
  auto found = _held.find(ref.Id());
  return found == _held.end() ? nullptr : found->second;
}

// Takes over the local reference and swaps it for a global one, which lives until Release. Ids are
// not handed out twice, so an old JavaRef cannot reach a newer object.
JavaRef JniJavaBridge::Hold(JNIEnv* env, jobject local) {
  if (!local) return {};
  jobject global = env->NewGlobalRef(local);
  env->DeleteLocalRef(local);
  if (!global) return {};
  JavaRef ref(_nextId++);
  _held.emplace(ref.Id(), global);
  return ref;
}

JavaRef JniJavaBridge::BindClass(const std::string& className) {
  JNIEnv* env = Env();
  if (!env) return {};
  jclass local = env->FindClass(JniName(className).c_str());
  // Failed comes first in the test so that the exception of a missing class is cleared before
  // returning.
  if (Failed(env, "finding the class " + className) || !local) return {};
  return Hold(env, local);
}

JavaRef JniJavaBridge::GetStaticField(JavaRef type, const std::string& field,
                                      const std::string& fieldClassName) {
  JNIEnv* env = Env();
  auto typeClass = static_cast<jclass>(Resolve(type));
  if (!env || !typeClass) return {};
  // "android.app.Activity" becomes "Landroid/app/Activity;". It has to be the field's declared
  // type, not that of the object it holds.
  std::string signature = "L" + JniName(fieldClassName) + ";";
  jfieldID id = env->GetStaticFieldID(typeClass, field.c_str(), signature.c_str());
  if (Failed(env, "finding the static field " + field) || !id) return {};
  jobject value = env->GetStaticObjectField(typeClass, id);
  if (Failed(env, "reading the static field " + field)) return {};
  // A field that holds null comes back from Hold as an empty reference.
  return Hold(env, value);
}

// Results are local references, so the caller's frame can free them all alike. Whole numbers are
// boxed as java.lang.Integer because the array takes objects.
jobject JniJavaBridge::ToJava(JNIEnv* env, const JavaValue& value) {
  if (const JavaRef* ref = std::get_if<JavaRef>(&value)) {
    jobject object = Resolve(*ref);
    if (!object) {
      engine::Log::Warning("JAVA: an argument is a reference the bridge does not hold");
      return nullptr;
    }
    return env->NewLocalRef(object);
  }
  if (const std::string* text = std::get_if<std::string>(&value)) return JavaString(env, *text);
  return env->CallStaticObjectMethod(_integerClass, _integerValueOf, std::get<int>(value));
}

void JniJavaBridge::CallStaticOnUiThread(JavaRef activity, JavaRef type, const std::string& method,
                                         const std::vector<JavaValue>& args) {
  JNIEnv* env = Env();
  jobject activityObject = Resolve(activity);
  jobject typeClass = Resolve(type);
  if (!env || !activityObject || !typeClass) {
    engine::Log::Warning("JAVA: " + method + " not called: its activity or class is not bound");
    return;
  }
  if (!IsReady()) {
    engine::Log::Warning("JAVA: " + method + " not called: the bridge's Java helpers are missing");
    return;
  }
  // One slot for each argument and spare ones for the array, the name, the runnable and the
  // activity's class; two arguments ask for 10. The frame frees them on every return below.
  LocalFrame frame(env, static_cast<jint>(args.size()) + 8);
  if (!frame.Pushed()) {
    Failed(env, "making room for the call of " + method);
    return;
  }
  jobjectArray array = env->NewObjectArray(static_cast<jsize>(args.size()), _objectClass, nullptr);
  if (Failed(env, "packing the arguments of " + method) || !array) return;
  for (size_t i = 0; i < args.size(); ++i) {
    jobject arg = ToJava(env, args[i]);
    // One argument that cannot be converted cancels the call, so Java does not receive a null in
    // its place.
    if (Failed(env, "packing the arguments of " + method) || !arg) return;
    env->SetObjectArrayElement(array, static_cast<jsize>(i), arg);
  }
  jstring name = JavaString(env, method);
  jobject runnable =
      env->CallStaticObjectMethod(_staticCallClass, _createStaticCall, typeClass, name, array);
  if (Failed(env, "preparing the call of " + method)) return;
  // No exception but no runnable either: the helper found no method that fits the name and
  // arguments.
  if (!runnable) {
    engine::Log::Warning("JAVA: no public static method " + method + " takes these " +
                         std::to_string(args.size()) + " arguments");
    return;
  }
  // Looked up on the object's own class; GetMethodID also finds inherited methods, so a subclass
  // of Activity works.
  jclass activityClass = env->GetObjectClass(activityObject);
  jmethodID runOnUiThread =
      env->GetMethodID(activityClass, "runOnUiThread", "(Ljava/lang/Runnable;)V");
  if (Failed(env, "finding runOnUiThread") || !runOnUiThread) return;
  // On Android this runs the runnable at once when already on the UI thread, and queues it
  // otherwise.
  env->CallVoidMethod(activityObject, runOnUiThread, runnable);
  Failed(env, "posting " + method + " to the UI thread");
}

void JniJavaBridge::Release(JavaRef ref) {
  if (!ref) return;
  auto found = _held.find(ref.Id());
  // An id that is not held gets a warning and no JNI call, since deleting a global reference twice
  // is an error in JNI.
  if (found == _held.end()) {
    engine::Log::Warning("JAVA: a reference was released twice or never held");
    return;
  }
  if (JNIEnv* env = Env()) env->DeleteGlobalRef(found->second);
  _held.erase(found);
}

void JniJavaBridge::SetMessageReceiver(engine::Ref<engine::Object> receiver) {
  // The receiver is shared by all bridges, so the latest call decides where messages go.
  std::lock_guard<std::mutex> lock(TheReceiver().lock);
  TheReceiver().target = receiver;
}

#endif
