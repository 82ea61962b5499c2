package com.brightkin.relicyard.bridge;

import java.lang.reflect.InvocationTargetException;
import java.lang.reflect.Method;
import java.lang.reflect.Modifier;

/**
 * A call of a public static method, made when the runnable runs: the game hands it to the
 * activity's runOnUiThread. It holds its class and arguments itself, so the game may let go of
 * its references as soon as the call is posted.
 */
public final class StaticCall implements Runnable {
  private final Method method;
  private final Object[] args;

  private StaticCall(Method method, Object[] args) {
    this.method = method;
    this.args = args;
  }

  /** The call of type.name(args), or null when type has no public static method that takes them. */
  public static StaticCall create(Class<?> type, String name, Object[] args) {
    for (Method candidate : type.getMethods()) {
      if (Modifier.isStatic(candidate.getModifiers()) && candidate.getName().equals(name)
          && accepts(candidate.getParameterTypes(), args)) {
        return new StaticCall(candidate, args.clone());
      }
    }
    return null;
  }

  private static boolean accepts(Class<?>[] parameters, Object[] args) {
    if (parameters.length != args.length) return false;
    for (int i = 0; i < parameters.length; ++i) {
      Class<?> parameter = parameters[i];
      Object arg = args[i];
      if (parameter == int.class) {
        if (!(arg instanceof Integer)) return false;
      } else if (parameter.isPrimitive()) {
        return false;
      } else if (arg != null && !parameter.isInstance(arg)) {
        return false;
      }
    }
    return true;
  }

  /** A failing kit must not take the UI thread down with it: its exception is only printed. */
  @Override
  public void run() {
    try {
      method.invoke(null, args);
    } catch (InvocationTargetException e) {
      e.getCause().printStackTrace();
    } catch (IllegalAccessException e) {
      e.printStackTrace();
    }
  }
}
