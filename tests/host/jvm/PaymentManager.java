package com.velnor.payment;

public final class PaymentManager {
    public static native void NativeonPurchasedEnd(String json);
}
