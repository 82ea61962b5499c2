package com.brightkin.relicyard.testing;

/** A static method with a text and a number, to check how the bridge hands over arguments. */
public final class Echo {
  private Echo() {}

  public static void say(String text, int number) {
    CallLog.kitCall("Echo.say", text, number);
  }

  public static void fail() {
    CallLog.kitCall("Echo.fail");
    throw new IllegalStateException("a kit that throws on the UI thread");
  }
}
