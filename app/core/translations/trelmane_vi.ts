<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="vi">
<context>
    <name>AppLocalizations</name>
    <message>
        <source>nav.claws</source>
        <translation>Vuốt</translation>
    </message>
    <message>
        <source>nav.settings</source>
        <translation>Cài đặt</translation>
    </message>
    <message>
        <source>nav.account</source>
        <translation>Tài khoản</translation>
    </message>
    <message>
        <source>claws.title</source>
        <translation>Vuốt của tôi</translation>
    </message>
    <message>
        <source>claws.deploy</source>
        <translation>Triển khai</translation>
    </message>
    <message>
        <source>claws.deployOpenClaw</source>
        <translation>Triển khai OpenClaw</translation>
    </message>
    <message>
        <source>claws.testDeploy</source>
        <translation>Triển khai thử (Vultr)</translation>
    </message>
    <message>
        <source>claws.noClawsYet</source>
        <translation>Chưa có vuốt nào</translation>
    </message>
    <message>
        <source>claws.noClawsDesc</source>
        <translation>Triển khai phiên bản OpenClaw đầu tiên của bạn
và bắt đầu sử dụng trợ lý AI riêng tư</translation>
    </message>
    <message>
        <source>claws.failedToLoad</source>
        <translation>Không thể tải danh sách vuốt</translation>
    </message>
    <message>
        <source>claws.retry</source>
        <translation>Thử lại</translation>
    </message>
    <message>
        <source>claws.failureUnreachable</source>
        <translation>Không thể kết nối tới máy chủ. Hãy kiểm tra kết nối internet rồi thử lại.</translation>
    </message>
    <message>
        <source>claws.failureTimedOut</source>
        <translation>Máy chủ phản hồi quá lâu. Hãy thử lại sau giây lát.</translation>
    </message>
    <message>
        <source>claws.failureSignIn</source>
        <translation>Máy chủ không chấp nhận phiên đăng nhập của bạn. Hãy thử lại; nếu vẫn lỗi, hãy khởi động lại ứng dụng.</translation>
    </message>
    <message>
        <source>claws.failureServer</source>
        <translation>Máy chủ gặp sự cố. Hãy thử lại sau vài phút.</translation>
    </message>
    <message>
        <source>claws.failureUnreadable</source>
        <translation>Không đọc được phản hồi của máy chủ. Hãy thử lại sau.</translation>
    </message>
    <message>
        <source>claws.failureRefused</source>
        <translation>Máy chủ đã từ chối yêu cầu. Hãy thử lại sau.</translation>
    </message>
    <message>
        <source>claws.failureAccountService</source>
        <translation>Không thể đăng nhập cho bạn: không thể kết nối tới dịch vụ tài khoản. Hãy kiểm tra kết nối internet rồi thử lại.</translation>
    </message>
    <message>
        <source>claws.failureKeyring</source>
        <translation>Không thể đọc thông tin đăng nhập của bạn: {reason}. Hãy thử lại.</translation>
    </message>
    <message>
        <source>claws.failureKeyringLocked</source>
        <translation>Chuỗi khóa của bạn đang bị khóa nên không thể đọc thông tin đăng nhập của bạn. Hãy mở khóa rồi thử lại.</translation>
    </message>
    <message>
        <source>claws.failureSignedOut</source>
        <translation>Bạn đã đăng xuất. Hãy đăng nhập ở thẻ Tài khoản để xem các vuốt của bạn.</translation>
    </message>
    <message>
        <source>claws.failureSignInRefused</source>
        <translation>Dịch vụ tài khoản không còn chấp nhận thông tin đăng nhập của bạn. Hãy đăng nhập lại bằng Google ở thẻ Tài khoản để xem các vuốt của bạn.</translation>
    </message>
    <message>
        <source>claws.failureGuestRefused</source>
        <translation>Dịch vụ tài khoản không còn chấp nhận thông tin đăng nhập của khách này nên không thể truy cập các vuốt của khách nữa. Hãy thử lại để tiếp tục với tư cách khách mới.</translation>
    </message>
    <message>
        <source>claws.deleteClaw</source>
        <translation>Xóa vuốt</translation>
    </message>
    <message>
        <source>claws.deleteConfirm</source>
        <translation>Bạn có chắc chắn muốn xóa “{name}” không? Không thể hoàn tác thao tác này.</translation>
    </message>
    <message>
        <source>claws.cancel</source>
        <translation>Hủy</translation>
    </message>
    <message>
        <source>claws.delete</source>
        <translation>Xóa</translation>
    </message>
    <message>
        <source>claws.deleting</source>
        <translation>Đang xóa “{name}”...</translation>
    </message>
    <message>
        <source>claws.deletedSuccess</source>
        <translation>Đã xóa “{name}” thành công</translation>
    </message>
    <message>
        <source>claws.deleteFailed</source>
        <translation>Không thể xóa “{name}”</translation>
    </message>
    <message>
        <source>claws.startFailed</source>
        <translation>Không thể khởi động "{name}"</translation>
    </message>
    <message>
        <source>claws.stopFailed</source>
        <translation>Không thể dừng "{name}"</translation>
    </message>
    <message>
        <source>claws.gcpDeleteNote</source>
        <translation>Việc xóa tài nguyên GCP có thể mất 1-2 phút</translation>
    </message>
    <message>
        <source>claws.removingResources</source>
        <translation>Đang gỡ bỏ tài nguyên đám mây</translation>
    </message>
    <message>
        <source>account.title</source>
        <translation>Tài khoản</translation>
    </message>
    <message>
        <source>account.guest</source>
        <translation>Khách</translation>
    </message>
    <message>
        <source>account.guestAccount</source>
        <translation>Tài khoản khách</translation>
    </message>
    <message>
        <source>account.linkGoogle</source>
        <translation>Liên kết tài khoản Google</translation>
    </message>
    <message>
        <source>account.signIn</source>
        <translation>Đăng nhập</translation>
    </message>
    <message>
        <source>account.signOut</source>
        <translation>Đăng xuất</translation>
    </message>
    <message>
        <source>account.signOutConfirm</source>
        <translation>Bạn có chắc chắn muốn đăng xuất không?</translation>
    </message>
    <message>
        <source>account.signOutGuestConfirm</source>
        <translation>Bạn đang đăng nhập với tư cách khách và khách không thể đăng nhập lại: sau khi đăng xuất, bạn sẽ không thể truy cập các Vuốt và cài đặt của tài khoản khách này nữa. Hãy liên kết tài khoản Google trước để giữ lại chúng.</translation>
    </message>
    <message>
        <source>account.signingIn</source>
        <translation>Đang đăng nhập...</translation>
    </message>
    <message>
        <source>account.notSignedIn</source>
        <translation>Chưa đăng nhập</translation>
    </message>
    <message>
        <source>account.keyringLocked</source>
        <translation>Không thể đọc thông tin đăng nhập của bạn: {reason}. Hãy mở khóa rồi thử lại.</translation>
    </message>
    <message>
        <source>account.keyringFailed</source>
        <translation>Không thể đọc thông tin đăng nhập của bạn: {reason}. Hãy thử lại.</translation>
    </message>
    <message>
        <source>account.accountServiceAway</source>
        <translation>Không thể đăng nhập cho bạn: không thể kết nối tới dịch vụ tài khoản. Hãy kiểm tra kết nối internet rồi thử lại.</translation>
    </message>
    <message>
        <source>account.refused</source>
        <translation>Dịch vụ tài khoản không còn chấp nhận thông tin đăng nhập của bạn. Hãy đăng nhập lại bằng Google để truy cập các vuốt và cài đặt của bạn.</translation>
    </message>
    <message>
        <source>account.refusedGuest</source>
        <translation>Dịch vụ tài khoản không còn chấp nhận thông tin đăng nhập của khách này nên không thể truy cập các vuốt và cài đặt của khách nữa. Hãy tiếp tục với tư cách khách mới hoặc đăng nhập bằng Google.</translation>
    </message>
    <message>
        <source>account.retry</source>
        <translation>Thử lại</translation>
    </message>
    <message>
        <source>account.newGuest</source>
        <translation>Tiếp tục với tư cách khách mới</translation>
    </message>
    <message>
        <source>account.helpSupport</source>
        <translation>Trợ giúp và hỗ trợ</translation>
    </message>
    <message>
        <source>account.privacyPolicy</source>
        <translation>Chính sách quyền riêng tư</translation>
    </message>
    <message>
        <source>account.termsOfService</source>
        <translation>Điều khoản dịch vụ</translation>
    </message>
    <message>
        <source>config.title</source>
        <translation>Cấu hình</translation>
    </message>
    <message>
        <source>config.save</source>
        <translation>Lưu</translation>
    </message>
    <message>
        <source>config.saved</source>
        <translation>Đã lưu cấu hình thành công</translation>
    </message>
    <message>
        <source>config.saveFailed</source>
        <translation>Không thể lưu: {error}</translation>
    </message>
    <message>
        <source>config.storeLocked</source>
        <translation>Chuỗi khóa của bạn đang bị khóa nên không thể đọc thông tin xác thực đã lưu. Hãy mở khóa rồi thử lại. Những gì bạn nhập trong lúc này sẽ được lưu sau khi đọc xong.</translation>
    </message>
    <message>
        <source>config.storeUnreadable</source>
        <translation>Không thể đọc thông tin xác thực đã lưu từ chuỗi khóa của hệ thống. Hãy thử lại. Những gì bạn nhập trong lúc này sẽ được lưu sau khi đọc xong.</translation>
    </message>
    <message>
        <source>config.cloudProviders</source>
        <translation>Nhà cung cấp đám mây</translation>
    </message>
    <message>
        <source>config.cloudProvidersDesc</source>
        <translation>Cấu hình token API cho từng nhà cung cấp đám mây</translation>
    </message>
    <message>
        <source>card.configuringServer</source>
        <translation>Đang cấu hình máy chủ...</translation>
    </message>
    <message>
        <source>card.cancelDeploy</source>
        <translation>Hủy triển khai</translation>
    </message>
    <message>
        <source>card.cancelling</source>
        <translation>Đang hủy...</translation>
    </message>
    <message>
        <source>card.cancelDeployTitle</source>
        <translation>Hủy triển khai</translation>
    </message>
    <message>
        <source>card.cancelDeployConfirm</source>
        <translation>Bạn có chắc chắn muốn hủy quá trình triển khai hiện tại không? Phiên bản máy chủ sẽ bị xóa.</translation>
    </message>
    <message>
        <source>card.continueDeploy</source>
        <translation>Tiếp tục</translation>
    </message>
    <message>
        <source>card.confirmCancel</source>
        <translation>Xác nhận hủy</translation>
    </message>
    <message>
        <source>card.deployTime</source>
        <translation>Thời gian triển khai: {time}</translation>
    </message>
    <message>
        <source>card.min</source>
        <translation>{m} phút {s} giây</translation>
    </message>
    <message>
        <source>card.sec</source>
        <translation>{s} giây</translation>
    </message>
    <message>
        <source>card.deployLogs</source>
        <translation>Nhật ký triển khai</translation>
    </message>
    <message>
        <source>card.viewAll</source>
        <translation>Xem tất cả</translation>
    </message>
    <message>
        <source>card.collectingLogs</source>
        <translation>Đang thu thập nhật ký...</translation>
    </message>
    <message>
        <source>card.deployLogDetails</source>
        <translation>Chi tiết nhật ký triển khai</translation>
    </message>
    <message>
        <source>card.stop</source>
        <translation>Dừng</translation>
    </message>
    <message>
        <source>card.stopping</source>
        <translation>Đang dừng...</translation>
    </message>
    <message>
        <source>card.start</source>
        <translation>Khởi động</translation>
    </message>
    <message>
        <source>card.starting</source>
        <translation>Đang khởi động...</translation>
    </message>
    <message>
        <source>card.gateway</source>
        <translation>Cổng kết nối</translation>
    </message>
    <message>
        <source>provision.complete</source>
        <translation>Triển khai hoàn tất!</translation>
    </message>
    <message>
        <source>provision.failed</source>
        <translation>Triển khai thất bại</translation>
    </message>
    <message>
        <source>provision.deploying</source>
        <translation>Đang triển khai...</translation>
    </message>
    <message>
        <source>provision.step.serverCreating</source>
        <translation>Đang tạo phiên bản VPS</translation>
    </message>
    <message>
        <source>provision.step.serverBooting</source>
        <translation>Đang khởi động máy chủ</translation>
    </message>
    <message>
        <source>provision.step.installingNodejs</source>
        <translation>Đang cài đặt Node.js 22</translation>
    </message>
    <message>
        <source>provision.step.installingOpenclaw</source>
        <translation>Đang cài đặt OpenClaw</translation>
    </message>
    <message>
        <source>provision.step.configuringNginx</source>
        <translation>Đang cấu hình Nginx</translation>
    </message>
    <message>
        <source>provision.step.configuringFirewall</source>
        <translation>Đang cấu hình tường lửa</translation>
    </message>
    <message>
        <source>provision.step.startingGateway</source>
        <translation>Đang khởi động cổng kết nối OpenClaw</translation>
    </message>
    <message>
        <source>provision.step.ready</source>
        <translation>Sẵn sàng</translation>
    </message>
    <message>
        <source>provision.step.failed</source>
        <translation>Thất bại</translation>
    </message>
    <message>
        <source>status.running</source>
        <translation>Đang chạy</translation>
    </message>
    <message>
        <source>status.configuring</source>
        <translation>Đang cấu hình</translation>
    </message>
    <message>
        <source>status.stopped</source>
        <translation>Đã dừng</translation>
    </message>
    <message>
        <source>status.error</source>
        <translation>Lỗi</translation>
    </message>
    <message>
        <source>status.unknown</source>
        <translation>Không xác định</translation>
    </message>
    <message>
        <source>common.cancel</source>
        <translation>Hủy</translation>
    </message>
    <message>
        <source>common.confirm</source>
        <translation>Xác nhận</translation>
    </message>
    <message>
        <source>common.ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>common.loading</source>
        <translation>Đang tải...</translation>
    </message>
    <message>
        <source>common.error</source>
        <translation>Lỗi</translation>
    </message>
    <message>
        <source>common.success</source>
        <translation>Thành công</translation>
    </message>
    <message>
        <source>common.copied</source>
        <translation>Đã sao chép: {url}</translation>
    </message>
    <message>
        <source>common.back</source>
        <translation>Quay lại</translation>
    </message>
    <message>
        <source>common.close</source>
        <translation>Đóng</translation>
    </message>
    <message>
        <source>common.copy</source>
        <translation>Sao chép</translation>
    </message>
    <message>
        <source>common.show</source>
        <translation>Hiện</translation>
    </message>
    <message>
        <source>common.hide</source>
        <translation>Ẩn</translation>
    </message>
    <message>
        <source>language.label</source>
        <translation>Ngôn ngữ</translation>
    </message>
    <message>
        <source>aiConfig.keyNameHint</source>
        <translation>ví dụ: Công việc, Cá nhân, Nhóm</translation>
    </message>
    <message>
        <source>common.add</source>
        <translation>Thêm</translation>
    </message>
    <message>
        <source>common.save</source>
        <translation>Lưu</translation>
    </message>
    <message>
        <source>common.delete</source>
        <translation>Xóa</translation>
    </message>
    <message>
        <source>common.tryAgain</source>
        <translation>Thử lại</translation>
    </message>
    <message>
        <source>common.notSaved</source>
        <translation>Chưa lưu: {reason}</translation>
    </message>
    <message>
        <source>common.keyringLocked</source>
        <translation>chuỗi khóa đang bị khóa</translation>
    </message>
    <message>
        <source>common.keyringFailed</source>
        <translation>chuỗi khóa của hệ thống đã báo lỗi</translation>
    </message>
    <message>
        <source>common.settingsNotWritten</source>
        <translation>không thể ghi cài đặt vào ổ đĩa</translation>
    </message>
    <message>
        <source>aiConfig.title</source>
        <translation>Mô hình AI</translation>
    </message>
    <message>
        <source>aiConfig.subtitle</source>
        <translation>Mô hình ngôn ngữ</translation>
    </message>
    <message>
        <source>aiConfig.subtitleDesc</source>
        <translation>Cấu hình nhà cung cấp AI và chọn mô hình cho phiên bản OpenClaw của bạn</translation>
    </message>
    <message>
        <source>aiConfig.defaultProvider</source>
        <translation>Nhà cung cấp mặc định</translation>
    </message>
    <message>
        <source>aiConfig.defaultProviderDesc</source>
        <translation>Chọn nhà cung cấp AI được dùng theo mặc định</translation>
    </message>
    <message>
        <source>aiConfig.configured</source>
        <translation>Đã cấu hình</translation>
    </message>
    <message>
        <source>aiConfig.active</source>
        <translation>Đang dùng</translation>
    </message>
    <message>
        <source>aiConfig.notConfigured</source>
        <translation>Nhấn để cấu hình mô hình AI</translation>
    </message>
    <message>
        <source>aiConfig.apiKey</source>
        <translation>Khóa API</translation>
    </message>
    <message>
        <source>aiConfig.endpoint</source>
        <translation>URL điểm cuối</translation>
    </message>
    <message>
        <source>aiConfig.model</source>
        <translation>Mô hình</translation>
    </message>
    <message>
        <source>aiConfig.customModel</source>
        <translation>Tên mô hình tùy chỉnh</translation>
    </message>
    <message>
        <source>aiConfig.customModelHint</source>
        <translation>ví dụ: my-fine-tuned-model</translation>
    </message>
    <message>
        <source>aiConfig.setDefault</source>
        <translation>Đặt làm mặc định</translation>
    </message>
    <message>
        <source>aiConfig.clear</source>
        <translation>Làm trống</translation>
    </message>
    <message>
        <source>aiConfig.claudeDesc</source>
        <translation>Suy luận và phân tích nâng cao</translation>
    </message>
    <message>
        <source>aiConfig.openaiDesc</source>
        <translation>AI đa phương thức linh hoạt</translation>
    </message>
    <message>
        <source>aiConfig.geminiDesc</source>
        <translation>Mô hình AI mới nhất của Google</translation>
    </message>
    <message>
        <source>aiConfig.localDesc</source>
        <translation>xAI Grok Code Fast</translation>
    </message>
    <message>
        <source>aiConfig.tapToSelect</source>
        <translation>Nhấn để chọn mô hình</translation>
    </message>
    <message>
        <source>aiConfig.custom</source>
        <translation>Tùy chỉnh</translation>
    </message>
    <message>
        <source>aiConfig.selectModel</source>
        <translation>Chọn mô hình</translation>
    </message>
    <message>
        <source>aiConfig.useGlobal</source>
        <translation>Dùng mặc định chung</translation>
    </message>
    <message>
        <source>aiConfig.orChoose</source>
        <translation>hoặc chọn riêng cho từng phiên bản</translation>
    </message>
    <message>
        <source>aiConfig.configureFirst</source>
        <translation>Vui lòng cấu hình nhà cung cấp AI trước</translation>
    </message>
    <message>
        <source>aiConfig.apiKeys</source>
        <translation>Khóa API</translation>
    </message>
    <message>
        <source>aiConfig.addKey</source>
        <translation>Thêm khóa</translation>
    </message>
    <message>
        <source>aiConfig.keyName</source>
        <translation>Tên khóa</translation>
    </message>
    <message>
        <source>aiConfig.editKey</source>
        <translation>Sửa khóa</translation>
    </message>
    <message>
        <source>aiConfig.deleteKey</source>
        <translation>Xóa khóa</translation>
    </message>
    <message>
        <source>aiConfig.deleteKeyConfirm</source>
        <translation>Bạn có chắc chắn muốn xóa “{name}” không?</translation>
    </message>
    <message>
        <source>aiConfig.default</source>
        <translation>Mặc định</translation>
    </message>
    <message>
        <source>aiConfig.noKeysYet</source>
        <translation>Chưa cấu hình khóa API nào</translation>
    </message>
    <message>
        <source>aiConfig.storeLocked</source>
        <translation>Chuỗi khóa của bạn đang bị khóa nên không thể đọc khóa API của bạn. Hãy mở khóa rồi thử lại.</translation>
    </message>
    <message>
        <source>aiConfig.storeUnreadable</source>
        <translation>Không thể đọc khóa API của bạn từ chuỗi khóa của hệ thống. Hãy thử lại.</translation>
    </message>
    <message>
        <source>aiConfig.selectKey</source>
        <translation>Chọn khóa API</translation>
    </message>
    <message>
        <source>aiConfig.applyToServer</source>
        <translation>Áp dụng cấu hình AI</translation>
    </message>
    <message>
        <source>aiConfig.syncing</source>
        <translation>Đang đồng bộ...</translation>
    </message>
    <message>
        <source>aiConfig.syncSuccess</source>
        <translation>Đã áp dụng cấu hình AI cho máy chủ! Đang khởi động lại cổng kết nối...</translation>
    </message>
    <message>
        <source>aiConfig.syncFailed</source>
        <translation>Không thể đồng bộ cấu hình AI</translation>
    </message>
    <message>
        <source>aiConfig.modelNotTaken</source>
        <translation>"{name}" đang chạy nhưng không nhận mô hình mới. Lựa chọn của bạn vẫn được giữ; hãy gửi lại khi claw phản hồi.</translation>
    </message>
    <message>
        <source>chat.greeting</source>
        <translation>Hôm nay tôi có thể
giúp gì cho bạn?</translation>
    </message>
    <message>
        <source>chat.greetingSubtitle</source>
        <translation>Bắt đầu cuộc trò chuyện với trợ lý AI của bạn</translation>
    </message>
    <message>
        <source>chat.inputHint</source>
        <translation>Tin nhắn...</translation>
    </message>
    <message>
        <source>chat.newSession</source>
        <translation>Phiên mới</translation>
    </message>
    <message>
        <source>chat.chat</source>
        <translation>Trò chuyện</translation>
    </message>
    <message>
        <source>chat.nativeChat</source>
        <translation>Trò chuyện tích hợp</translation>
    </message>
    <message>
        <source>chat.nativeChatDesc</source>
        <translation>Trải nghiệm trò chuyện tích hợp, nhanh chóng</translation>
    </message>
    <message>
        <source>chat.webView</source>
        <translation>Giao diện điều khiển web</translation>
    </message>
    <message>
        <source>chat.webViewDesc</source>
        <translation>Bảng điều khiển OpenClaw đầy đủ trong trình duyệt</translation>
    </message>
    <message>
        <source>cloudStorage.title</source>
        <translation>Lưu trữ đám mây</translation>
    </message>
    <message>
        <source>cloudStorage.subtitle</source>
        <translation>Lưu trữ trò chuyện và đa phương tiện</translation>
    </message>
    <message>
        <source>cloudStorage.subtitleDesc</source>
        <translation>Cấu hình lưu trữ đám mây để sao lưu lịch sử trò chuyện, hình ảnh, tệp và các nội dung đa phương tiện khác</translation>
    </message>
    <message>
        <source>cloudStorage.addRemote</source>
        <translation>Thêm kho lưu trữ từ xa</translation>
    </message>
    <message>
        <source>cloudStorage.editRemote</source>
        <translation>Sửa kho lưu trữ từ xa</translation>
    </message>
    <message>
        <source>cloudStorage.deleteRemote</source>
        <translation>Xóa kho lưu trữ từ xa</translation>
    </message>
    <message>
        <source>cloudStorage.deleteConfirm</source>
        <translation>Bạn có chắc chắn muốn xóa “{name}” không? Không thể hoàn tác thao tác này.</translation>
    </message>
    <message>
        <source>cloudStorage.remoteName</source>
        <translation>Tên kho lưu trữ từ xa</translation>
    </message>
    <message>
        <source>cloudStorage.selectProvider</source>
        <translation>Chọn nhà cung cấp</translation>
    </message>
    <message>
        <source>cloudStorage.configured</source>
        <translation>kho lưu trữ từ xa đã cấu hình</translation>
    </message>
    <message>
        <source>cloudStorage.notConfigured</source>
        <translation>Sao lưu lịch sử trò chuyện và đa phương tiện</translation>
    </message>
    <message>
        <source>cloudStorage.notOnServer</source>
        <translation>Chưa có trên máy chủ</translation>
    </message>
    <message>
        <source>cloudStorage.sendAgain</source>
        <translation>Gửi lại</translation>
    </message>
    <message>
        <source>cloudStorage.sending</source>
        <translation>Đang gửi...</translation>
    </message>
    <message>
        <source>cloudStorage.notSent</source>
        <translation>{name} đã được lưu trên máy tính này nhưng chưa có trên máy chủ: {reason}</translation>
    </message>
    <message>
        <source>cloudStorage.sent</source>
        <translation>{name} hiện đã có trên máy chủ</translation>
    </message>
    <message>
        <source>cloudStorage.serverUnreachable</source>
        <translation>không thể kết nối tới máy chủ</translation>
    </message>
    <message>
        <source>cloudStorage.serverSignInRefused</source>
        <translation>máy chủ không chấp nhận phiên đăng nhập của bạn</translation>
    </message>
    <message>
        <source>cloudStorage.notSignedIn</source>
        <translation>bạn chưa đăng nhập</translation>
    </message>
    <message>
        <source>cloudStorage.serverFailed</source>
        <translation>máy chủ gặp sự cố, HTTP {status}</translation>
    </message>
    <message>
        <source>cloudStorage.serverRefused</source>
        <translation>máy chủ đã từ chối, HTTP {status}</translation>
    </message>
    <message>
        <source>cloudStorage.noRemotes</source>
        <translation>Chưa cấu hình kho lưu trữ từ xa nào</translation>
    </message>
    <message>
        <source>cloudStorage.noRemotesDesc</source>
        <translation>Thêm một kho lưu trữ đám mây từ xa để tự động sao lưu lịch sử trò chuyện, hình ảnh, tệp và các nội dung đa phương tiện khác</translation>
    </message>
    <message>
        <source>cloudStorage.storeLocked</source>
        <translation>Chuỗi khóa của bạn đang bị khóa nên không thể đọc các kho lưu trữ từ xa của bạn. Hãy mở khóa rồi thử lại.</translation>
    </message>
    <message>
        <source>cloudStorage.storeUnreadable</source>
        <translation>Không thể đọc các kho lưu trữ từ xa của bạn từ chuỗi khóa của hệ thống. Hãy thử lại.</translation>
    </message>
    <message>
        <source>cloudStorage.active</source>
        <translation>Đang dùng</translation>
    </message>
    <message>
        <source>cloudStorage.setActive</source>
        <translation>Đặt làm kho đang dùng</translation>
    </message>
    <message>
        <source>cloudStorage.autoSync</source>
        <translation>Tự động đồng bộ</translation>
    </message>
    <message>
        <source>cloudStorage.optional</source>
        <translation>tùy chọn</translation>
    </message>
    <message>
        <source>cloudStorage.syncNow</source>
        <translation>Đồng bộ ngay</translation>
    </message>
    <message>
        <source>cloudStorage.syncAgain</source>
        <translation>Đồng bộ lại</translation>
    </message>
    <message>
        <source>cloudStorage.syncing</source>
        <translation>Đang đồng bộ...</translation>
    </message>
    <message>
        <source>cloudStorage.syncSuccess</source>
        <translation>Sao lưu hoàn tất thành công</translation>
    </message>
    <message>
        <source>cloudStorage.syncFailed</source>
        <translation>Sao lưu thất bại</translation>
    </message>
    <message>
        <source>cloudStorage.backupNotStarted</source>
        <translation>máy chủ không bắt đầu sao lưu</translation>
    </message>
    <message>
        <source>cloudStorage.backupNoReason</source>
        <translation>máy chủ không cho biết lý do</translation>
    </message>
    <message>
        <source>cloudStorage.backupTimedOut</source>
        <translation>không hoàn tất kịp thời</translation>
    </message>
    <message>
        <source>cloudStorage.replyUnreadable</source>
        <translation>không thể đọc phản hồi của máy chủ</translation>
    </message>
    <message>
        <source>cloudStorage.remoteNotOnServer</source>
        <translation>kho lưu trữ từ xa này chưa có trên máy chủ ({reason})</translation>
    </message>
    <message>
        <source>cloudStorage.syncInProgress</source>
        <translation>Đang đồng bộ bản sao lưu... Quá trình này có thể mất vài phút.</translation>
    </message>
    <message>
        <source>cloudStorage.persistentStorage</source>
        <translation>Lưu trữ đám mây</translation>
    </message>
    <message>
        <source>cloudStorage.persistentMount</source>
        <translation>Lưu trữ bền vững</translation>
    </message>
    <message>
        <source>cloudStorage.persistentMountDesc</source>
        <translation>Gắn kết lưu trữ đám mây trực tiếp vào phiên bản của bạn. Lịch sử trò chuyện vẫn được giữ lại sau khi khởi động lại và di chuyển.</translation>
    </message>
    <message>
        <source>cloudStorage.persistentMountInfo</source>
        <translation>Sử dụng gắn kết rclone FUSE với bộ nhớ đệm VFS. Dữ liệu ghi được lưu đệm cục bộ và đồng bộ ngược lên lưu trữ đám mây theo cách bất đồng bộ.</translation>
    </message>
    <message>
        <source>cloudStorage.mountNow</source>
        <translation>Gắn kết lưu trữ</translation>
    </message>
    <message>
        <source>cloudStorage.mount</source>
        <translation>Gắn kết</translation>
    </message>
    <message>
        <source>cloudStorage.mounting</source>
        <translation>Đang gắn kết...</translation>
    </message>
    <message>
        <source>cloudStorage.unmount</source>
        <translation>Gỡ gắn kết</translation>
    </message>
    <message>
        <source>cloudStorage.unmounting</source>
        <translation>Đang gỡ gắn kết...</translation>
    </message>
    <message>
        <source>cloudStorage.mountSuccess</source>
        <translation>Đã gắn kết lưu trữ đám mây thành công</translation>
    </message>
    <message>
        <source>cloudStorage.mountFailed</source>
        <translation>Gắn kết thất bại</translation>
    </message>
    <message>
        <source>cloudStorage.mountNotConfirmed</source>
        <translation>máy chủ không xác nhận việc gắn kết</translation>
    </message>
    <message>
        <source>cloudStorage.unmountSuccess</source>
        <translation>Đã gỡ gắn kết lưu trữ đám mây</translation>
    </message>
    <message>
        <source>cloudStorage.unmountFailed</source>
        <translation>Gỡ gắn kết thất bại</translation>
    </message>
    <message>
        <source>cloudStorage.unmountTitle</source>
        <translation>Gỡ gắn kết lưu trữ</translation>
    </message>
    <message>
        <source>cloudStorage.unmountConfirm</source>
        <translation>Bạn có chắc chắn muốn gỡ gắn kết lưu trữ đám mây không? Dữ liệu của bạn vẫn còn trên đám mây nhưng sẽ không thể truy cập từ phiên bản này.</translation>
    </message>
    <message>
        <source>cloudStorage.mounted</source>
        <translation>Đã gắn kết</translation>
    </message>
    <message>
        <source>cloudStorage.notMounted</source>
        <translation>Chưa gắn kết</translation>
    </message>
    <message>
        <source>cloudStorage.mountStatusMounted</source>
        <translation>Đã gắn kết</translation>
    </message>
    <message>
        <source>cloudStorage.mountStatusNotMounted</source>
        <translation>Chưa gắn kết</translation>
    </message>
    <message>
        <source>cloudStorage.selectMountRemote</source>
        <translation>Chọn kho lưu trữ để gắn kết</translation>
    </message>
    <message>
        <source>cloudStorage.noRemotesConfigured</source>
        <translation>Chưa cấu hình lưu trữ đám mây. Vui lòng thêm kho lưu trữ từ xa trước.</translation>
    </message>
    <message>
        <source>cloudStorage.configure</source>
        <translation>Cấu hình</translation>
    </message>
</context>
</TS>
