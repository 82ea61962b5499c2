package com.brightkin.relicyard.testing;

import android.app.Activity;
import com.brightkin.relicyard.engine.Player;
import java.nio.charset.StandardCharsets;
import java.util.ArrayList;
import java.util.List;

/** The calls the test doubles received, in order, for the test to read back. */
public final class CallLog {
  private CallLog() {}

  private static final List<String> calls = new ArrayList<>();

  public static synchronized void add(String call) {
    calls.add(call);
  }

  /** Records a kit call: "name(args) ui" when it ran inside runOnUiThread, "... off-ui" otherwise. */
  public static void kitCall(String name, Object... args) {
    StringBuilder line = new StringBuilder(name).append('(');
    for (int i = 0; i < args.length; ++i) {
      if (i > 0) line.append(", ");
      line.append(describe(args[i]));
    }
    line.append(Activity.onUiThread() ? ") ui" : ") off-ui");
    add(line.toString());
  }

  private static String describe(Object arg) {
    if (arg == null) return "null";
    if (arg instanceof Activity) return arg == Player.currentActivity ? "currentActivity" : "another activity";
    if (arg instanceof String) return "\"" + arg + "\"";
    return String.valueOf(arg);
  }

  /** Every call recorded since the last take, oldest first, one a line in UTF-8; the log is emptied. */
  public static synchronized byte[] take() {
    String taken = String.join("\n", calls);
    calls.clear();
    return taken.getBytes(StandardCharsets.UTF_8);
  }
}
